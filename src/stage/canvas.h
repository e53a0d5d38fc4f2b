#pragma once

#include <filesystem>
#include <memory>

#include "stage/renderer.h"

namespace stage {

/// A screen in memory, for drawing a stage with no window.
class Canvas {
 public:
  Canvas(const Package& package, int width, int height);
  ~Canvas();

  /// Draws what differs from the last picture drawn.
  void draw(Stage& stage);
  /// Where the last draw() changed the picture.
  const SDL_Rect& changed() const { return renderer_->changed(); }
  SDL_Surface* surface() const { return surface_.get(); }
  /// 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;
  /// False if the file cannot be written.
  bool savePng(const std::filesystem::path& file) const;

 private:
  Surface surface_;
  SDL_Renderer* sdl_renderer_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace stage
