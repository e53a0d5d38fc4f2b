/*
 * Picks the picture of the flags from the sweets' state, for the room and for whichever clip a
 * scene passes in, and registers the room before its three scenes.
 */
#include "games/game4/room5/room5.h"

namespace game4 {

Room5::Room5(Clip& clip) : RoomViewOf(clip, {"p02_cabinet", "p03_counter", "p04_flags"}) {
  statePicture([this](Clip& picture) { viewFlagsAllCheck(picture); });
  stateClip("tank_mc", [this](Clip& tank) { root_mc.viewTankCheck(tank); });
}

void Room5::viewFlagsAllCheck(Clip& clip) const {
  if (!checkerFlagsDown()) return clip.show(1);
  clip.show("flags");
  viewFlagsCoinCheck(clip["coin_mc"]);
}

void registerRoom5(Registry& registry) {
  registry.add<Room5>("部屋05本体_798");
  registerCabinetScene(registry);
  registerCounterScene(registry);
  registerFlagsScene(registry);
}

}  // namespace game4
