#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL_rect.h>

#include "stage/draw_list.h"
#include "stage/picture_cache.h"

namespace stage {

/// Draws a stage with an SDL renderer, be it a GPU's or the software one.
class Renderer {
 public:
  /// Both must outlast it.
  Renderer(SDL_Renderer* renderer, const Package& package);

  /// Draws the screen and marks the stage drawn; the caller presents changed(). Where the screen keeps its picture
  /// from one frame to the next, only what differs from the last frame is drawn again. Throws PackageError.
  void draw(Stage& stage);
  /// The part of the screen that the last draw() changed, in pixels. Empty if none did.
  const SDL_Rect& changed() const { return changed_; }
  /// The screen's picture is lost, or the window's copy of it: the next draw() draws and changes all of it.
  void forgetScreen() { shown_.reset(); }
  /// Readies the pictures that are likely to show next, until `deadline`, between frames. Returns whether there is
  /// more to do.
  bool prepare(std::chrono::steady_clock::time_point deadline) { return cache_ && cache_->prepare(deadline); }

 private:
  struct FlatPicture {
    Texture texture;
    std::vector<Sprite> drawn;  ///< What it shows.
  };
  /// What the screen shows.
  struct Shown {
    SDL_Rect screen;
    const void* pixels;  ///< Where its picture is held, which a new window surface moves.
    bool filled;
    std::vector<Sprite> sprites;

    bool sameScreen(const Shown& other) const;
  };

  void fitCache(const Stage& stage);
  /// Draws what a flattened clip holds into its picture, unless that shows it already. False if it cannot.
  bool paint(const Flat& flat);
  SDL_Texture* textureOf(const Sprite& sprite);
  /// Whether it is drawn pixel for pixel, so that any part of it drawn alone is as it is when drawn whole.
  bool copiedAsIs(const Sprite& sprite) const;
  /// What differs between the screen as `shown_` and as `now`, in pixels, within `screen`.
  SDL_Rect changedArea(const Shown& now) const;
  /// A sprite `copied` replaces what lies under it, its transparency with the rest. Only `within_` is drawn.
  void draw(const Sprite& sprite, bool copied = false);

  SDL_Renderer* renderer_;
  const Package& package_;
  std::unique_ptr<PictureCache> cache_;
  std::map<std::shared_ptr<const platform::Image>, Texture> images_;
  std::map<const Clip*, FlatPicture> flats_;
  bool can_flatten_;  ///< Whether it can draw into a picture.
  bool rgb_targets_ = false;
  const bool keeps_picture_;  ///< Whether the screen's picture stays as it is between frames.
  std::optional<Shown> shown_;
  SDL_Rect changed_{};
  SDL_Rect within_{};  ///< Where the screen is being drawn, or empty for anywhere.
};

}  // namespace stage
