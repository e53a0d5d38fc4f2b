/*
 * Names the three places of the room and draws the dresser and the picture for the room and its
 * scenes alike.
 */
#include "games/game6/room3/room3.h"

namespace game6 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"p02_left", "p03_right", "p04_frame"}) {
  stateClip("shelf_mc", [this](Clip& shelf) { viewShelfCheck(shelf); });
  stateClip("frame_mc", [this](Clip& frame) { viewFrameCheck(frame); });
}

void Room3::viewShelfCheck(Clip& clip) const {
  root_mc.viewOpeningCheck(clip, Item::handle, "handle", "open");
  // The label read here was set by the line above, so the order matters.
  if (clip.label() == "open") viewRollingPinCheck(clip["rolling_pin_mc"]);
}

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_1096");
  registerLeftShelfScene(registry);
  registerRightShelfScene(registry);
  registerFrameScene(registry);
}

}  // namespace game6
