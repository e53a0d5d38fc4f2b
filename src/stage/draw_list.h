#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "stage/stage.h"

namespace stage {

struct Flat;

/// One picture as it falls on the screen.
struct Sprite {
  int picture = -1;                              ///< In the package, or
  std::shared_ptr<const platform::Image> image;  ///< made at run time, or
  std::shared_ptr<const Flat> flat;              ///< a flattened clip.
  Rect rect;
  Matrix matrix;  ///< From `rect`'s coordinates to pixels.
  Rect scissor;   ///< In pixels.
  float alpha = 1;
  bool darkened = false;

  /// Where it shows, in pixels.
  Rect seen() const { return (matrix * rect).intersection(scissor); }
  bool operator==(const Sprite&) const = default;
};

/// What a flattened clip holds, to be drawn into a picture of `width` by `height` pixels. The first of its sprites
/// covers the others.
struct Flat {
  const Clip* clip;  ///< Whose picture it is, which may be kept from one frame to the next.
  std::vector<Sprite> sprites;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

/// The stage flattened for drawing.
class DrawList {
 public:
  /// Draws flattened clips as one sprite each if `flatten`, and as though they were not otherwise.
  explicit DrawList(const Stage& stage, bool flatten = false);

  /// Back to front, without those that an opaque one hides.
  const std::vector<Sprite>& sprites() const { return sprites_; }
  /// Whether one opaque sprite fills the screen.
  bool fillsScreen() const { return fills_screen_; }
  /// Each sprite, and in a flattened one each of those that it holds.
  template <class Function>
  void forEach(Function function) const {
    for (const Sprite& sprite : sprites_) {
      function(sprite);
      if (sprite.flat) std::ranges::for_each(sprite.flat->sprites, function);
    }
  }

  /// Every picture on the stage and then those that the next jumps could show, the likeliest first. It may name a
  /// picture more than once.
  static std::vector<int> foresee(const Stage& stage);

 private:
  struct Empty {};
  DrawList(const Stage& stage, bool flatten, Empty) : stage_(stage), flatten_(flatten) {}

  void add(const Clip& clip, Sprite around);
  void addInside(const Clip& clip, const Sprite& around);
  bool addFlattened(const Clip& clip, const Sprite& around);
  void add(Sprite sprite, bool opaque);

  const Stage& stage_;
  const bool flatten_;
  std::vector<Sprite> sprites_;
  bool fills_screen_ = false;
};

}  // namespace stage
