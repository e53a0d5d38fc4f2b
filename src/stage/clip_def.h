#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/geometry.h"

// What the baker makes of the sources: the unchanging description of every clip and picture.

namespace stage {

/// Baked pixels to a stage unit.
inline constexpr float kBakeScale = 1.5f;

/// Where a picture takes the pointer, in coarse cells.
struct HitMask {
  static constexpr int kCellPixels = 6;

  int columns = 0;
  std::vector<std::uint8_t> bits;  ///< Row by row. Empty when every cell is `uniform`.
  bool uniform = false;

  bool covers(int pixel_x, int pixel_y) const;
};

struct PictureDef {
  int width = 0;  ///< In baked pixels.
  int height = 0;
  bool opaque = false;
  HitMask hit_mask;
  std::uint32_t offset = 0;  ///< Of its WebP file among the package's pictures.
  std::uint32_t size = 0;
  std::uint64_t checksum = 0;
};

/// What a tween does to a clip on one frame.
struct Pose {
  Point offset;
  float scale_x = 1;
  float scale_y = 1;
  float rotation = 0;
  float alpha = 1;

  bool operator==(const Pose&) const = default;
};

enum class Ease : std::uint8_t { even, in, out, both, step };

struct Keyframe {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::even;  ///< Of the way from the key before to this one.
};

/// The pose between the keys around `frame`; the first and the last key hold outside them.
Pose poseAt(const std::vector<Keyframe>& tween, int frame);

struct FrameSpan {
  int first = 1;
  int last = 1;

  bool operator==(const FrameSpan&) const = default;
};

/// One entry in a clip's drawing order.
struct Layer {
  enum class Kind : std::uint8_t {
    picture,     ///< Drawn, and takes the pointer where it is solid.
    decoration,  ///< Drawn only.
    hit_shape,   ///< Takes the pointer where its picture is solid.
    hit_rect,
    clip,
  };

  Kind kind = Kind::picture;
  int index = 0;                  ///< Of the picture or the clip in the package.
  Rect rect;                      ///< Where the picture or the area lies.
  std::vector<FrameSpan> frames;  ///< Empty for all.

  bool standsOn(int frame) const;
  bool drawn() const { return kind == Kind::picture || kind == Kind::decoration; }
};

struct Label {
  std::string name;
  int frame = 1;
};

struct ClipDef {
  enum class Play : std::uint8_t { rest, once, loop };

  std::string name;
  std::string symbol;
  std::string source;  ///< "file:line".
  Point origin;        ///< In the parent.

  int frame_count = 1;
  std::vector<Label> labels;  ///< In frame order.
  Play play = Play::rest;
  /// Has no timeline of its own: its layers and tweens go by the frame that its parent's do.
  bool follows_parent = true;

  std::vector<Keyframe> tween;
  Point pivot;

  std::optional<Rect> mask;
  std::optional<Rect> hit_area;
  bool takes_pointer = true;
  bool button = false;
  /// A mere piece of its parent, such as a swinging door leaf or a translated text: never a pointer's target, and
  /// passed over in paths.
  bool anonymous = false;

  std::vector<Layer> layers;

  std::optional<int> frameOf(std::string_view label) const;
};

}  // namespace stage
