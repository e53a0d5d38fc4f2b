/*
 * Binds the room's trash box, arrow device, balloons and key to shared progress, and registers the
 * room with its two scenes.
 */
#include "games/game2/room2/room2.h"

namespace game2 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"left", "door"}) {
  stateClip("trash_box_mc", [this](Clip& box) { root_mc.viewTrashBoxCheck(box); });
  stateClip("device_mc", [this](Clip& device) { root_mc.viewArwDeviceCheck(device); });
  stateClip("balloons_mc", [this](Clip& balloons) { root_mc.viewBalloonsCheck(balloons); });
  // The key shows in the door once the escape key has been used.
  stateClip("key_mc", [this](Clip& key) { key.setVisible(root_mc.checkerUsedItem(Item::escape_key)); });
}

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_272");
  registerTrashWallScene(registry);
  registerDoorScene(registry);
}

}  // namespace game2
