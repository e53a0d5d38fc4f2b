#pragma once

#include "stage/clip.h"

namespace frame {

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
