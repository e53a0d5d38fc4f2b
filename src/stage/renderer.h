#pragma once

#include <map>
#include <memory>

#include "stage/draw_list.h"
#include "stage/picture_cache.h"

namespace stage {

/// Draws a stage with an SDL renderer, be it a GPU's or the software one.
class Renderer {
 public:
  /// Both must outlast it.
  Renderer(SDL_Renderer* renderer, const Package& package);

  /// Draws the whole screen and marks the stage drawn; the caller presents it. Throws PackageError.
  void draw(Stage& stage);
  /// Readies the pictures that are likely to show next, until `deadline`, between frames. Returns whether there is
  /// more to do.
  bool prepare(std::chrono::steady_clock::time_point deadline) { return cache_ && cache_->prepare(deadline); }

 private:
  void fitCache(const Stage& stage);
  SDL_Texture* textureOf(const Sprite& sprite);
  void draw(const Sprite& sprite);

  SDL_Renderer* renderer_;
  const Package& package_;
  std::unique_ptr<PictureCache> cache_;
  std::map<std::shared_ptr<const platform::Image>, Texture> images_;
};

}  // namespace stage
