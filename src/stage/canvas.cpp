/*
 * Draws a stage into a surface in memory through SDL's software renderer, so that the picture can
 * be read back or saved.
 */
#include "stage/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

namespace stage {

Canvas::Canvas(const Package& package, int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      sdl_renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
  if (sdl_renderer_ == nullptr) throw std::runtime_error(std::string("Cannot make a canvas: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(sdl_renderer_, package);
}

Canvas::~Canvas() {
  // Goes first, since it draws through sdl_renderer_, destroyed next.
  renderer_.reset();
  SDL_DestroyRenderer(sdl_renderer_);
}

void Canvas::draw(Stage& stage) {
  renderer_->draw(stage);
  // SDL may batch its drawing; the flush brings it into surface_ before pixel() reads it.
  SDL_RenderFlush(sdl_renderer_);
}

std::uint32_t Canvas::pixel(int x, int y) const {
  return static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xffffff;
}

bool Canvas::savePng(const std::filesystem::path& file) const { return IMG_SavePNG(surface_.get(), file.c_str()) == 0; }

}  // namespace stage
