/*
 * Draws the devices of room 1 from the state in Play and registers the room with its scenes. The
 * drawing methods take the clip as an argument, so a room picture and a close-up can share them.
 */
#include "games/game4/room1/room1.h"

namespace game4 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"p02_tank", "p03_machine", "p04_device"}) {
  stateClip("tank_mc", [this](Clip& tank) { root_mc.viewTankCheck(tank); });
  stateClip("machine_mc", [this](Clip& machine) { viewCandyMachineCheck(machine); });
  stateClip("device_mc", [this](Clip& board) { root_mc.viewBlockDeviceCheck(board); });
}

void Room1::viewCandyMachineCheck(Clip& clip) const {
  if (!checkerMachineSetNumber() || root_mc.machine_set_flag == Play::kMachineEmpty) return clip.show(1);
  const int number = root_mc.machine_set_number;
  if (root_mc.machine_set_flag == Play::kMachineCoin) {
    clip.show("coin");
    clip["coin_mc"].show(number);
  } else {
    clip.show("capsule");
  }
  // Both filled stages come here, since the coin already decides the capsule: coin 2 shows picture
  // 2 in either stage.
  clip["capsule_mc"].show(number);
}

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_629");
  registerTankScene(registry);
  registerMachineScene(registry);
  registerBoardScene(registry);
}

}  // namespace game4
