/*
 * Names the two walls of the room and draws the clips they share with it, purely from item states.
 */
#include "games/game6/room1/room1.h"

namespace game6 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"p02_left", "p03_right"}) {
  stateClip("scalepan_mc", [this](Clip& pan) { viewScalepanCheck(pan); });
  stateClip("wagon_mc", [this](Clip& wagon) { root_mc.viewWagonCheck(wagon); });
}

// The used cupcake stands in for a lock: it decides whether the pencil is on offer.
void Room1::viewDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.checkerUsedItem(Item::cupcake), Item::pencil);
}

void Room1::viewScaleCheck(Clip& clip) const { viewStateCheck(clip, root_mc.checkerUsedItem(Item::scalepan), "ready"); }

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_1015");
  registerLeftWallScene(registry);
  registerRightWallScene(registry);
}

}  // namespace game6
