/*
 * Finds clips by the tail of their path, and searches for a pixel where the stage's own hit test
 * lands on a given clip. Both read the live stage, so an answer holds only until something on it
 * moves or hides.
 */
#include "drive/reach.h"

#include <algorithm>
#include <string>

namespace drive {

using stage::Clip;
using stage::Point;

std::vector<Clip*> clipsNamed(const stage::Stage& stage, std::string_view name) {
  // The dot put before both sides lets only whole names match: "a_btn" finds "room.a_btn" but not
  // "room.extra_btn".
  const std::string tail = "." + std::string(name);
  std::vector<Clip*> found;
  stage.root().visit([&](Clip& clip) {
    const bool may_match = !clip.def().anonymous && !clip.name().empty() && name.ends_with(clip.name());
    if (may_match && ("." + clip.path()).ends_with(tail)) found.push_back(&clip);
  });
  std::ranges::stable_sort(found, {}, [](const Clip* clip) { return std::ranges::count(clip->path(), '.'); });
  return found;
}

bool shown(const Clip& clip) { return clip.visible() && (clip.parent() == nullptr || shown(*clip.parent())); }

std::optional<Point> reach(const Clip& clip, bool or_inside) {
  const stage::Stage& stage = clip.stage();
  const stage::Rect box = (stage.toScreen() * clip.stageBounds()).intersection(stage.screen());
  if (box.empty() || !shown(clip)) return std::nullopt;

  std::optional<Point> inside;
  // The centre first, then ever finer grids.
  for (const int steps : {1, 4, 15}) {
    for (int cell = 0; cell < steps * steps; ++cell) {
      // With 4 steps, cell 5 is column 1 of row 1, so its pixel lies 1.5 / 4 = 0.375 of the way
      // across and down the box.
      const Point pixel{std::floor(box.x + box.width * (cell % steps + 0.5f) / steps),
                        std::floor(box.y + box.height * (cell / steps + 0.5f) / steps)};
      const Clip* target = stage.targetAt(pixel);
      if (target == &clip) return pixel;
      // Only the first such pixel is kept, and a direct hit found later still wins over it.
      if (or_inside && !inside && target != nullptr && clip.holds(*target)) inside = pixel;
    }
  }
  return inside;
}

}  // namespace drive
