#pragma once

#include <utility>
#include <vector>

#include "stage/clip.h"

namespace frame {

/// Each label of a clip's way, with the labels that soon follow it.
using Way = std::vector<std::pair<const char*, std::vector<const char*>>>;

/// On each part of the way, tells the clip what follows, so that those pictures are ready before they show.
inline void expectAlong(stage::Clip& clip, const Way& way) {
  for (const auto& [label, next] : way) {
    std::vector<int> frames;
    for (const char* each : next) frames.push_back(clip.def().frameOf(each).value_or(1));
    clip.onFrame(label, [&clip, frames] { clip.expectFrames(frames, 1); });
  }
}

/// An animation that tells the `Owner` above it when it has reached its finishing frame, and stops there.
template <class Owner>
class Finishing : public stage::Controller {
 public:
  Finishing(stage::Clip& clip, int finishing_frame, void (Owner::*finish)()) : Controller(clip) {
    clip.onFrame(finishing_frame, [&clip, finish] {
      clip.stop();
      (clip.nearest<Owner>().*finish)();
    });
  }
};

/// The carriage's twenty frames of travel, after which the entrance or exit that holds it plays on.
class MovingCarriage : public stage::Controller {
 public:
  explicit MovingCarriage(stage::Clip& clip) : Controller(clip) {
    clip.onFrame(1, [&clip] { clip["image_mc"].setMask(clip["mask_mc"].bounds()); });
    clip.onFrame(20, [&clip] { clip.parent()->play(); });
  }
};

}  // namespace frame
