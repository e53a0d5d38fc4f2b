#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// A decoded picture: rows from the top, each pixel 0xAARRGGBB with straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Decodes a PNG, JPEG, GIF or WebP file that came from outside. Nothing for damaged data, or for a picture too large
/// to be worth its memory.
std::optional<Image> decodeImage(std::string_view bytes);

/// A smoothed copy at another size, which must not be empty.
Image resized(const Image& image, int width, int height);

}  // namespace platform
