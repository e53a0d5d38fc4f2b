#pragma once

#include <cstdint>
#include <string>

namespace outside {

inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kGreen = 0xFF00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;

/// Picture files of one colour, given as 0xAARRGGBB.
std::string png(std::uint32_t colour, int width = 16, int height = 16);
std::string jpeg(std::uint32_t colour, int width = 16, int height = 16);

/// A grey progressive JPEG, its last scan repeated so many times more.
std::string progressiveJpeg(int width, int height, int repeats = 0);

/// Pictures of random pixels, which hardly compress, so that a file of a few megabytes holds no more than they show.
std::string noisePng(int width, int height);
struct JpegKind {
  bool progressive = false;
  /// Four colours of ink in place of three of light.
  bool cmyk = false;
};
std::string noiseJpeg(int width, int height, JpegKind kind = {});

/// Two pixels, red and blue, in a palette whose red is transparent.
std::string keyedPng();

/// A small PNG padded to about `size` bytes with text chunks whose checksums are wrong.
std::string paddedPng(std::size_t size, std::string png = outside::png(kRed, 64, 64));

}  // namespace outside
