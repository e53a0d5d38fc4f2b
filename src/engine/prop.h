#pragma once

#include <vector>

#include "engine/names.h"

namespace engine {

/// A clip that animates and calls its owner, a scene or an item viewer, back at fixed frames.
template <class Owner>
class Prop : public stage::Controller {
 public:
  struct Cue {
    int frame;
    void (Owner::*call)();
    bool stops = true;  ///< False for a sound in mid-animation.
  };
  using Cues = std::vector<Cue>;

  Prop(Clip& clip, const Cues& cues) : Controller(clip) {
    for (const Cue& cue : cues) {
      clip.onFrame(cue.frame, [&clip, cue] {
        if (cue.stops) clip.stop();
        (clip.nearest<Owner>().*cue.call)();
      });
    }
  }
};

}  // namespace engine
