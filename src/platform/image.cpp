#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>
#include <algorithm>

#include "platform/surface.h"

namespace platform {
namespace {

constexpr std::int64_t kMostPixels = 2048 * 2048;
constexpr std::int64_t kLongestSide = 4096;

/// What a file says of itself. A few bytes can claim gigabytes, so this is read before a decoder sees them.
struct Header {
  SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

/// Reads 0 past the end.
std::size_t byteAt(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

std::int64_t bigEndian(std::string_view bytes, std::size_t at, int count) {
  std::int64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
  return value;
}

std::int64_t littleEndian16(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

Header pngHeader(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return {IMG_LoadPNG_RW, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

Header jpegHeader(std::string_view bytes) {
  for (std::size_t at = 2; byteAt(bytes, at) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
    while (byteAt(bytes, at + 1) == 0xFF) ++at;
    const std::size_t marker = byteAt(bytes, at + 1);
    if (marker >= 0xC0 && marker <= 0xC2) {  // The start of a frame.
      return {IMG_LoadJPG_RW, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    const bool table_or_note = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    if (!table_or_note) break;
  }
  return {};
}

Header gifHeader(std::string_view bytes) {
  const std::size_t flags = byteAt(bytes, 10);
  std::size_t at = 13 + (flags & 0x80 ? 6u << (flags & 7) : 0);  // Past the palette.
  while (byteAt(bytes, at) == '!') {                             // An extension: a label, then counted blocks.
    at += 2;
    while (byteAt(bytes, at) != 0) at += 1 + byteAt(bytes, at);
    ++at;
  }
  if (byteAt(bytes, at) != ',') return {};
  return {IMG_LoadGIF_RW, littleEndian16(bytes, at + 5), littleEndian16(bytes, at + 7)};
}

Header readHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return pngHeader(bytes);
  if (bytes.starts_with("\xFF\xD8")) return jpegHeader(bytes);
  if (bytes.starts_with("GIF8")) return gifHeader(bytes);
  int width = 0, height = 0;
  if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height)) return {};
  return {IMG_LoadWEBP_RW, width, height};
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
  const auto [decode, width, height] = readHeader(bytes);
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    return std::nullopt;
  }

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  const Surface decoded(decode(source));
  SDL_RWclose(source);
  if (!decoded) return std::nullopt;
  const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return std::nullopt;

  // Rows of 32-bit pixels have no padding.
  const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
  return Image{argb->w, argb->h, {pixels, pixels + argb->w * argb->h}};
}

void stretch(SDL_Surface& from, SDL_Surface& to) {
  // By halves at most, since a longer step would pass over pixels.
  const int width = std::max(to.w, (from.w + 1) / 2);
  const int height = std::max(to.h, (from.h + 1) / 2);
  const bool in_one = width == to.w && height == to.h;
  const Surface half(in_one ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, from.format->format));
  SDL_SoftStretchLinear(&from, nullptr, half ? half.get() : &to, nullptr);
  if (half) stretch(*half, to);
}

Image resized(const Image& image, int width, int height) {
  Image result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  stretch(*surfaceOver(image), *surfaceOver(result));
  return result;
}

}  // namespace platform
