/*
 * Draws the lid and the menu card from the play record, for the room and its scenes alike.
 */
#include "games/game1/room2/room2.h"

namespace game1 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"lid", "table"}) {
  stateClip("lid_mc", [this](Clip& lid) { viewLidCheck(lid); });
  stateClip("menu_mc", [this](Clip& menu) { viewMenuCheck(menu); });
}

void Room2::viewLidCheck(Clip& clip) const { viewStateCheck(clip, root_mc.checkerUsedItem(Item::handle), "handle"); }

// The knife's state can't stand in for this flag: it is used up only after the lemon is cut too.
void Room2::viewMenuCheck(Clip& clip) const { viewStateCheck(clip, root_mc.menu_cut_flag, "menu"); }

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_116");
  registerLidScene(registry);
  registerTableScene(registry);
}

}  // namespace game1
