#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/surface.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMostPixels = 2048 * 2048;
constexpr std::int64_t kLongestSide = 4096;
/// An encoder writes a PNG's pixels in chunks of 8 KB or more, so that the largest picture, 4 million pixels of noise,
/// needs some 1800 of them. Every chunk is a call into the decoder, and a file of 4 MB can hold 300,000 empty ones.
constexpr int kMostChunks = 4096;
/// A progressive JPEG takes ten or so. Each is a pass over the whole picture, and a file can repeat one endlessly.
constexpr int kMostScans = 64;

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

/// Walks the segments, and through the coded data of each scan to the marker after it.
int scansOf(std::string_view bytes) {
  int scans = 0;
  for (std::size_t at = 2; at + 1 < bytes.size() && scans <= kMostScans;) {
    const std::size_t marker = byteAt(bytes, at + 1);
    if (byteAt(bytes, at) != 0xFF || marker == 0xFF) {
      ++at;
    } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;  // A coded 0xFF, or a marker with no length.
    } else if (marker == 0xD9) {
      break;  // The end of the picture.
    } else {
      scans += marker == 0xDA;
      at += 2 + bigEndian(bytes, at + 2, 2);
    }
  }
  return scans;
}

/// The chunks that the decoder reads, without the texts, notes and colour profiles that it passes over: it makes no use
/// of a gamma or a profile. The decoder refuses a critical chunk that it does not know, so those all stay. Nothing if
/// the chunks run past the end or are too many. If any are left out, what is given lies in `copy`.
std::optional<std::string_view> decodedChunks(std::string_view bytes, std::string& copy) {
  constexpr std::size_t kSignature = 8, kAround = 12;  // Around a chunk's data: its length, its name and its checksum.
  std::vector<std::string_view> kept{bytes.substr(0, kSignature)};
  bool left_out = false;
  for (std::size_t at = kSignature, count = 0;; ++count) {
    const auto length = static_cast<std::size_t>(bigEndian(bytes, at, 4));
    if (count == kMostChunks || at + kAround + length > bytes.size()) return std::nullopt;
    const std::string_view chunk = bytes.substr(at, kAround + length);
    const std::string_view name = chunk.substr(4, 4);
    // A critical chunk's name begins with a capital letter.
    if ((name[0] & 0x20) == 0 || name == "tRNS") {
      kept.push_back(chunk);
    } else {
      left_out = true;
    }
    if (name == "IEND") break;
    at += chunk.size();
  }
  if (!left_out) return bytes;
  for (const std::string_view chunk : kept) copy += chunk;
  return copy;
}

Header readHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return pngHeader(bytes);
  if (bytes.starts_with("\xFF\xD8")) return scansOf(bytes) <= kMostScans ? jpegHeader(bytes) : Header{};
  if (bytes.starts_with("GIF8")) return gifHeader(bytes);
  int width = 0, height = 0;
  if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height)) return {};
  return {IMG_LoadWEBP_RW, width, height};
}

/// As the decoder gives it, in a format of its own.
Surface decodedSurface(std::string_view bytes) {
  const auto [decode, width, height] = readHeader(bytes);
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    return nullptr;
  }
  std::string copy;
  if (decode == IMG_LoadPNG_RW) {
    const std::optional<std::string_view> chunks = decodedChunks(bytes, copy);
    if (!chunks) return nullptr;
    bytes = *chunks;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  Surface decoded(decode(source));
  SDL_RWclose(source);
  return decoded;
}

/// Whether each pixel holds its own colour, with no palette or colour key, whose meaning only a conversion of the
/// whole surface knows.
bool plain(SDL_Surface& surface) {
  return !SDL_ISPIXELFORMAT_INDEXED(surface.format->format) && !SDL_HasColorKey(&surface);
}

Surface inArgb(SDL_Surface& surface) {
  return Surface(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

/// A smoothed copy at a smaller size. A stretch treats every channel alike, so that one of four bytes a pixel is
/// reduced as it is, and is never held beside a copy of its whole size in another order.
Surface reducedSurface(Surface picture, ScreenSize size) {
  if (picture->format->BytesPerPixel != 4 || !plain(*picture)) picture = inArgb(*picture);
  if (!picture) return nullptr;
  Surface reduced(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, picture->format->format));
  if (reduced) stretch(*picture, *reduced);
  return reduced;
}

/// Plain pixels are converted straight into the picture's own.
std::optional<Image> imageOf(SDL_Surface& surface) {
  Image image{surface.w, surface.h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface.w) * surface.h)};
  constexpr int kArgbSize = sizeof(std::uint32_t);
  if (plain(surface)) {
    const bool converted =
        SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), surface.w * kArgbSize) == 0;
    return converted ? std::optional(std::move(image)) : std::nullopt;
  }
  const Surface argb = inArgb(surface);
  if (!argb) return std::nullopt;
  // Rows of 32-bit pixels have no padding.
  std::memcpy(image.pixels.data(), argb->pixels, image.pixels.size() * kArgbSize);
  return image;
}

/// No larger than the box.
ScreenSize reducedSize(int width, int height, PictureBox box) {
  ScreenSize size{std::clamp(width, 1, std::max(box.width, 1)), std::clamp(height, 1, std::max(box.height, 1))};
  if (box.keep_shape) {
    const double scale = std::min(double(size.width) / width, double(size.height) / height);
    size = {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
  }
  return size;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
  return decodeImage(bytes, {static_cast<int>(kLongestSide), static_cast<int>(kLongestSide)});
}

std::optional<Image> decodeImage(std::string_view bytes, PictureBox box, ScreenSize* whole) {
  Surface picture = decodedSurface(bytes);
  if (!picture) return std::nullopt;
  if (whole) *whole = {picture->w, picture->h};
  const ScreenSize size = reducedSize(picture->w, picture->h, box);
  if (size.width != picture->w || size.height != picture->h) picture = reducedSurface(std::move(picture), size);
  if (!picture) return std::nullopt;
  return imageOf(*picture);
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

void put(WireWriter& writer, const Image& image) {
  writer.put(image.width).put(image.height);
  writer.put({reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof image.pixels[0]});
}

std::optional<Image> readImage(WireReader& reader) {
  Image image{static_cast<int>(reader.number()), static_cast<int>(reader.number())};
  const std::string_view pixels = reader.text();
  const auto count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  const auto fits = [](int side) { return side >= 0 && side <= 1 << 16; };
  if (!reader.ok() || !fits(image.width) || !fits(image.height) || pixels.size() != count * sizeof(std::uint32_t)) {
    return std::nullopt;
  }
  image.pixels.resize(count);
  // An empty picture has no pixels to copy, nor anywhere to copy them.
  if (count > 0) std::memcpy(image.pixels.data(), pixels.data(), pixels.size());
  return image;
}

namespace {

std::optional<std::string> decodeAndReduce(std::string_view input) {
  WireReader reader(input);
  const PictureBox box{static_cast<int>(reader.number()), static_cast<int>(reader.number()), reader.number() != 0};
  const std::string_view bytes = reader.text();
  ScreenSize whole;
  const std::optional<Image> picture = reader.ok() ? decodeImage(bytes, box, &whole) : std::nullopt;
  if (!picture) return std::nullopt;
  WireWriter writer;
  put(writer, *picture);
  // After the picture, where a reader that wants only that never looks.
  writer.put(whole.width).put(whole.height);
  return std::move(writer).finish();
}

std::optional<ReducedImage> readReduced(std::string_view result) {
  WireReader reader(result);
  std::optional<Image> image = readImage(reader);
  const ScreenSize whole{static_cast<int>(reader.number()), static_cast<int>(reader.number())};
  // Never smaller than what was kept of it.
  const auto holds = [](int whole_side, int side) { return whole_side >= side && whole_side <= 1 << 16; };
  if (!image || !reader.ok() || !holds(whole.width, image->width) || !holds(whole.height, image->height)) {
    return std::nullopt;
  }
  return ReducedImage{std::move(*image), whole};
}

}  // namespace

/// The slowest picture, four million pixels of noise, takes 0.35 s here as a progressive JPEG and 0.25 s as a PNG, and
/// 70 MB at the most, the worker's libraries included.
const Work::Kind kPictureWork{"picture", decodeAndReduce, 5s, 128 << 20};

Work::Job decodeElsewhere(Work& work, std::string bytes, PictureBox box,
                          std::function<void(std::optional<Image>)> done) {
  return decodeElsewhereWithSize(work, std::move(bytes), box, [done = std::move(done)](auto picture) {
    done(picture ? std::optional(std::move(picture->image)) : std::nullopt);
  });
}

Work::Job decodeElsewhereWithSize(Work& work, std::string bytes, PictureBox box,
                                  std::function<void(std::optional<ReducedImage>)> done) {
  WireWriter input;
  input.put(box.width).put(box.height).put(box.keep_shape).put(bytes);
  bytes = {};  // Held once, in the input.
  return work.start(kPictureWork, std::move(input).finish(),
                    [done = std::move(done)](const std::optional<std::string>& result) {
                      done(result ? readReduced(*result) : std::nullopt);
                    });
}

}  // namespace platform
