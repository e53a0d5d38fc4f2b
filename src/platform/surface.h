#pragma once

#include <SDL_surface.h>
#include <memory>

#include "platform/image.h"

namespace platform {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Lets SDL work on a picture's own pixels, which must outlive the surface.
inline Surface surfaceOver(const Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                    image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

/// Fills one 32-bit surface with another of the same format, smoothly however much it shrinks.
void stretch(SDL_Surface& from, SDL_Surface& to);

}  // namespace platform
