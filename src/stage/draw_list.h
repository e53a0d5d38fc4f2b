#pragma once

#include <memory>
#include <vector>

#include "stage/stage.h"

namespace stage {

/// One picture as it falls on the screen.
struct Sprite {
  int picture = -1;                              ///< In the package, or
  std::shared_ptr<const platform::Image> image;  ///< made at run time.
  Rect rect;
  Matrix matrix;  ///< From `rect`'s coordinates to pixels.
  Rect scissor;   ///< In pixels.
  float alpha = 1;
  bool darkened = false;
};

/// The stage flattened for drawing.
class DrawList {
 public:
  explicit DrawList(const Stage& stage);

  /// Back to front, without those that an opaque one hides.
  const std::vector<Sprite>& sprites() const { return sprites_; }
  /// Whether one opaque sprite fills the screen.
  bool fillsScreen() const { return fills_screen_; }

  /// Every picture on the stage and then those that the next jumps could show, the likeliest first. It may name a
  /// picture more than once.
  static std::vector<int> foresee(const Stage& stage);

 private:
  void add(const Clip& clip, Sprite around);
  void add(Sprite sprite, bool opaque);

  const Stage& stage_;
  std::vector<Sprite> sprites_;
  bool fills_screen_ = false;
};

}  // namespace stage
