#include "outside/pictures.h"

#include <SDL_image.h>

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

}  // namespace outside
