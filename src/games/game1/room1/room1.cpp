/*
 * Draws the mill and the tea from the play record, on whichever clip the room or a scene passes
 * in.
 */
#include "games/game1/room1/room1.h"

namespace game1 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"front", "back"}) {
  stateClip("device_mc", [this](Clip& device) { viewTurnDeviceCheck(device); });
}

void Room1::viewTurnDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.turn_pass_lock, Item::handle);
}

// The slice's used state is the only record that the tea has cleared.
void Room1::viewTeaCheck(Clip& clip) const { viewStateCheck(clip, root_mc.checkerUsedItem(Item::lemon_slice), "hint"); }

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_97");
  registerFrontTableScene(registry);
  registerBackTableScene(registry);
}

}  // namespace game1
