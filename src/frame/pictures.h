#pragma once

#include "platform/image.h"
#include "stage/clip.h"

namespace frame {

/// Gives a clip its own smoothed copy of a downloaded picture, filling `rect` and as sharp as the screen.
void showCopy(stage::Clip& clip, const platform::Image& picture, stage::Rect rect);

}  // namespace frame
