#pragma once

#include "platform/image.h"
#include "stage/clip.h"

namespace frame {

/// The pixels that a rectangle of the stage covers on the screen, as it is now.
platform::PictureBox boxOnScreen(const stage::Clip& clip, stage::Rect rect);

/// Gives a clip its own smoothed copy of a downloaded picture, filling `rect` and as sharp as the screen.
void showCopy(stage::Clip& clip, const platform::Image& picture, stage::Rect rect);

}  // namespace frame
