/*
 * Answers questions about a definition at one frame or pixel: whether a layer stands, which pose a
 * tween gives, and whether a hit mask covers the spot.
 */
#include "stage/clip_def.h"

#include <algorithm>

namespace stage {
namespace {

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::even:
      return t;
    case Ease::in:
      return t * t;
    case Ease::out:
      return t * (2 - t);
    case Ease::both:
      return t * t * (3 - 2 * t);
    case Ease::step:
      // Holds the earlier pose until the next keyframe is reached.
      return 0;
  }
  return t;
}

}  // namespace

bool HitMask::covers(int pixel_x, int pixel_y) const {
  if (bits.empty()) return uniform;
  // Cells run row by row, one bit each from the lowest up: cell 10 is bit 2 of byte 1. Columns are
  // clamped to the last, while rows past the end are not covered.
  const std::size_t cell = pixel_y / kCellPixels * columns + std::min(pixel_x / kCellPixels, columns - 1);
  return cell / 8 < bits.size() && (bits[cell / 8] >> cell % 8 & 1) != 0;
}

Pose poseAt(const std::vector<Keyframe>& tween, int frame) {
  if (tween.empty()) return {};
  const auto next = std::ranges::upper_bound(tween, frame, {}, &Keyframe::frame);
  if (next == tween.begin()) return next->pose;
  const Keyframe& last = *std::prev(next);
  if (next == tween.end()) return last.pose;

  // The ease is that of the keyframe ahead. Between keys on 1 and 5, frame 2 gives 1 / 4 = 0.25
  // before easing.
  const float t = eased(next->ease, float(frame - last.frame) / float(next->frame - last.frame));
  const Pose& from = last.pose;
  const Pose& to = next->pose;
  return {.offset = {std::lerp(from.offset.x, to.offset.x, t), std::lerp(from.offset.y, to.offset.y, t)},
          .scale_x = std::lerp(from.scale_x, to.scale_x, t),
          .scale_y = std::lerp(from.scale_y, to.scale_y, t),
          .rotation = std::lerp(from.rotation, to.rotation, t),
          .alpha = std::lerp(from.alpha, to.alpha, t)};
}

bool Layer::standsOn(int frame) const {
  // A layer with no spans stands on every frame; spans include both ends.
  return frames.empty() ||
         std::ranges::any_of(frames, [frame](FrameSpan span) { return frame >= span.first && frame <= span.last; });
}

std::optional<int> ClipDef::frameOf(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &Label::name);
  return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

}  // namespace stage
