#pragma once

#include "stage/clip.h"

namespace frame {

/// Plays the start logo, and then moves the root on to the main content.
class NowLoading : public stage::Controller {
 public:
  explicit NowLoading(stage::Clip& clip) : Controller(clip) {
    clip.onFrame(1, [&clip] { clip["loading_mc"].play(); });
  }

  /// The logo is over. There is nothing more to wait for: the package was opened before the stage started, and its
  /// pictures are read as they are needed.
  void loadingStartSet() { clip().parent()->nextFrame(); }
};

}  // namespace frame
