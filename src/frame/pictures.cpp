#include "frame/pictures.h"

#include "stage/stage.h"

namespace frame {

void showCopy(stage::Clip& clip, const platform::Image& picture, stage::Rect rect) {
  const auto pixels = [&](float units) {
    return std::max(1, static_cast<int>(std::lround(units * clip.stage().toScreen().a)));
  };
  clip.setImage(std::make_shared<platform::Image>(resized(picture, pixels(rect.width), pixels(rect.height))), rect);
}

}  // namespace frame
