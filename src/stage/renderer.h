#pragma once

#include <map>
#include <memory>
#include <vector>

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
  struct FlatPicture {
    Texture texture;
    std::vector<Sprite> drawn;  ///< What it shows.
  };

  void fitCache(const Stage& stage);
  /// Draws what a flattened clip holds into its picture, unless that shows it already. False if it cannot.
  bool paint(const Flat& flat);
  SDL_Texture* textureOf(const Sprite& sprite);
  /// A sprite `copied` replaces what lies under it, its transparency with the rest.
  void draw(const Sprite& sprite, bool copied = false);

  SDL_Renderer* renderer_;
  const Package& package_;
  std::unique_ptr<PictureCache> cache_;
  std::map<std::shared_ptr<const platform::Image>, Texture> images_;
  std::map<const Clip*, FlatPicture> flats_;
  bool can_flatten_;  ///< Whether it can draw into a picture.
  bool rgb_targets_ = false;
};

}  // namespace stage
