/*
 * Draws the plate device and the jam from the play's state, and registers the room with its two
 * scenes.
 */
#include "games/game5/room1/room1.h"
#include "engine/locks/cell_lock.h"

namespace game5 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"p02_device", "p03_table"}) {
  stateClip("device_mc", [this](Clip& device) { viewTurnDeviceCheck(device); });
  stateClip("jam_mc", [this](Clip& jam) { viewTableJamCheck(jam); });
}

// The drawer follows the lock and the screwdriver, the plates follow the saved turns.
void Room1::viewTurnDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.turn_pass_lock, Item::screwdriver);
  engine::viewCellsCheck(clip, root_mc.turn_input_array, "d#_mc");
}

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_867");
  registerTurnScene(registry);
  registerMenuTableScene(registry);
}

}  // namespace game5
