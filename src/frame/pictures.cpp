#include "frame/pictures.h"

#include "stage/stage.h"

namespace frame {

platform::PictureBox boxOnScreen(const stage::Clip& clip, stage::Rect rect) {
  const auto pixels = [&](float units) {
    return std::max(1, static_cast<int>(std::lround(units * clip.stage().toScreen().a)));
  };
  return {pixels(rect.width), pixels(rect.height)};
}

void showCopy(stage::Clip& clip, const platform::Image& picture, stage::Rect rect) {
  const platform::PictureBox box = boxOnScreen(clip, rect);
  clip.setImage(std::make_shared<platform::Image>(resized(picture, box.width, box.height)), rect);
}

}  // namespace frame
