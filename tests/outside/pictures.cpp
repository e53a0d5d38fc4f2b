/*
 * Makes picture files as strings of bytes: plain colours, repeatable noise, and unusual files
 * spliced together from ordinary ones. Plain pictures and PNGs go through SDL_image and a scratch
 * folder, while noise and grey JPEGs are fed to libjpeg row by row from a callback. paddedPng and
 * progressiveJpeg insert bytes at places that follow from the layout of the two formats.
 */
#include "outside/pictures.h"

#include <SDL_image.h>
// jpeglib.h needs these first.
#include <jpeglib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "outside/scratch_folder.h"
#include "platform/surface.h"

namespace outside {
namespace {

// SDL_image's savers are given a path here, so the picture takes a detour through a file that is
// read back.
std::string encoded(std::uint32_t colour, int width, int height, int (*save)(SDL_Surface*, const char*)) {
  const platform::Image image{width, height, std::vector(static_cast<std::size_t>(width) * height, colour)};
  const ScratchFolder folder;
  save(platform::surfaceOver(image).get(), (folder / "picture").c_str());
  return folder.read("picture");
}

/// Each row's bytes from `row`.
std::string encodedJpeg(int width, int height, JpegKind kind, int quality,
                        const std::function<void(std::vector<unsigned char>&)>& row) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* file = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &file, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = kind.cmyk ? 4 : 3;
  encoder.in_color_space = kind.cmyk ? JCS_CMYK : JCS_RGB;
  // The defaults depend on in_color_space, which must be set before, and they overwrite quality
  // and scan settings, which must come after.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  if (kind.progressive) jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<unsigned char> bytes_of_row(static_cast<std::size_t>(width) * encoder.input_components);
  // jpeg_write_scanlines advances next_scanline, so the callback is asked once for each row, from
  // the top down.
  while (encoder.next_scanline < encoder.image_height) {
    row(bytes_of_row);
    JSAMPROW rows[] = {bytes_of_row.data()};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  // libjpeg allocates the memory, and file and size are final only after jpeg_finish_compress. The
  // bytes are copied before the buffer is freed, which is left to the caller and not to
  // jpeg_destroy_compress.
  std::string bytes(reinterpret_cast<const char*>(file), size);
  std::free(file);
  return bytes;
}

/// The same on every run.
void fillWithNoise(std::vector<unsigned char>& bytes, std::uint32_t& state) {
  for (unsigned char& byte : bytes) {
    // The product wraps at 32 bits. The top byte is taken because the low bits of such a generator
    // repeat after a few steps. A state of 1 becomes 1015568748, which gives the byte 60. The
    // caller keeps the state, so that noise goes on from row to row instead of repeating.
    state = state * 1664525 + 1013904223;
    byte = static_cast<unsigned char>(state >> 24);
  }
}

void putBigEndian(std::string& bytes, std::uint32_t number) {
  // The highest byte goes first, as PNG stores its numbers: 2 becomes 0, 0, 0, 2.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xFF);
}

}  // namespace

std::string png(std::uint32_t colour, int width, int height) { return encoded(colour, width, height, IMG_SavePNG); }

std::string jpeg(std::uint32_t colour, int width, int height) {
  return encoded(colour, width, height,
                 [](SDL_Surface* picture, const char* file) { return IMG_SaveJPG(picture, file, 90); });
}

std::string noisePng(int width, int height) {
  platform::Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::vector<unsigned char> bytes(image.pixels.size() * 4);
  std::uint32_t state = 1;
  fillWithNoise(bytes, state);
  std::memcpy(image.pixels.data(), bytes.data(), bytes.size());
  // The noise also fell on the alpha byte; this makes every pixel opaque and leaves the colours
  // random.
  for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
  const ScratchFolder folder;
  IMG_SavePNG(platform::surfaceOver(image).get(), (folder / "picture").c_str());
  return folder.read("picture");
}

std::string noiseJpeg(int width, int height, JpegKind kind) {
  std::uint32_t state = 1;
  return encodedJpeg(width, height, kind, 75, [&](std::vector<unsigned char>& row) { fillWithNoise(row, state); });
}

std::string keyedPng() {
  const platform::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8));
  // The saver writes a palette's alpha as the file's list of transparent entries.
  const SDL_Color colours[] = {{0xFF, 0, 0, 0}, {0, 0, 0xFF, 0xFF}};
  SDL_SetPaletteColors(picture->format->palette, colours, 0, 2);
  // SDL clears a new surface, so the first pixel has index 0, the transparent red, and this makes
  // the second one the opaque blue.
  static_cast<std::uint8_t*>(picture->pixels)[1] = 1;
  const ScratchFolder folder;
  IMG_SavePNG(picture.get(), (folder / "picture").c_str());
  return folder.read("picture");
}

std::string paddedPng(std::size_t size, std::string bytes) {
  // After the header's chunk: the signature, its length, its name, its 13 bytes and its checksum.
  const std::size_t after_header = 8 + 4 + 4 + 13 + 4;
  std::string padding;
  // Each turn adds a text chunk of 14 bytes: length, name, two bytes of data and checksum. The
  // result may overshoot by up to 13 bytes: 100 bytes padded to 120 become 128. A file that is
  // already large enough stays as it is.
  while (padding.size() + bytes.size() < size) {
    putBigEndian(padding, 2);
    padding += "tEXtk";
    // Added by itself, since a null inside the literal above would end it early.
    padding += '\0';
    putBigEndian(padding, 0xDEADBEEF);
  }
  return bytes.insert(after_header, padding);
}

std::string progressiveJpeg(int width, int height, int repeats) {
  // Grey, so that each scan takes a few bytes, however large the picture.
  std::string bytes = encodedJpeg(width, height, {.progressive = true}, 75,
                                  [](std::vector<unsigned char>& row) { std::ranges::fill(row, 128); });

  // From the last scan's marker to the end of the picture's.
  const std::size_t last = bytes.rfind("\xFF\xDA");
  // A start marker cannot turn up by chance within a scan, where an FF byte of data is followed by
  // a zero, so rfind does find the last scan. The 2 leaves out the end marker: with 500 bytes and
  // the scan at 480, 18 bytes are copied.
  const std::string scan = bytes.substr(last, bytes.size() - 2 - last);
  std::string more;
  for (int i = 0; i < repeats; ++i) more += scan;
  // The copies go in before the end marker, so a decoder meets them as further scans of the same
  // picture.
  return bytes.insert(bytes.size() - 2, more);
}

}  // namespace outside
