#include "outside/pictures.h"

#include <SDL_image.h>
// jpeglib.h needs these first.
#include <jpeglib.h>
#include <cstdio>
#include <cstdlib>

#include "outside/scratch_folder.h"
#include "platform/surface.h"

namespace outside {
namespace {

std::string encoded(std::uint32_t colour, int width, int height, int (*save)(SDL_Surface*, const char*)) {
  const platform::Image image{width, height, std::vector(static_cast<std::size_t>(width) * height, colour)};
  const ScratchFolder folder;
  save(platform::surfaceOver(image).get(), (folder / "picture").c_str());
  return folder.read("picture");
}

}  // namespace

std::string png(std::uint32_t colour, int width, int height) { return encoded(colour, width, height, IMG_SavePNG); }

std::string jpeg(std::uint32_t colour, int width, int height) {
  return encoded(colour, width, height,
                 [](SDL_Surface* picture, const char* file) { return IMG_SaveJPG(picture, file, 90); });
}

std::string progressiveJpeg(int width, int height, int repeats) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* file = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &file, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  // Grey, so that each scan takes a few bytes, however large the picture.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  while (encoder.next_scanline < encoder.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(reinterpret_cast<const char*>(file), size);
  std::free(file);

  // From the last scan's marker to the end of the picture's.
  const std::size_t last = bytes.rfind("\xFF\xDA");
  const std::string scan = bytes.substr(last, bytes.size() - 2 - last);
  std::string more;
  for (int i = 0; i < repeats; ++i) more += scan;
  return bytes.insert(bytes.size() - 2, more);
}

}  // namespace outside
