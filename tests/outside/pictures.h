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

}  // namespace outside
