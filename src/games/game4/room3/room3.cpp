/*
 * Draws the niches, ghost jars and card device for both the room and its close-ups. The niches and
 * jars are worked out from the current inputs at each draw, so they can shut again, while the card
 * device goes by its stored lock flag.
 */
#include "games/game4/room3/room3.h"

#include "engine/locks/slot_lock.h"

namespace game4 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"p02_left", "p03_right"}) {
  stateClip("niche_L_mc", [this](Clip& niche) { viewNicheLeftCheck(niche); });
  stateClip("niche_R_mc", [this](Clip& niche) { viewNicheRightCheck(niche); });
  stateClip("ghost_mc", [this](Clip& ghosts) { viewGhostDeviceCheck(ghosts); });
  stateClip("card_mc", [this](Clip& device) { viewCardDeviceCheck(device); });
}

bool Room3::checkerGhostDeviceUnlock(int ghost) const {
  // Ghosts count from 1 and patterns from 0, so ghost 2 is checked against pattern 1.
  return root_mc.ghost_pass_array.matches(root_mc.ghost_input_array, ghost - 1);
}

void Room3::viewNicheLeftCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.checkerBlockDeviceLeftUnlock(), Item::scissors);
}

void Room3::viewNicheRightCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.checkerBlockDeviceRightUnlock(), Item::card1, "card");
}

void Room3::viewGhostDeviceCheck(Clip& clip) const {
  for (int ghost = 1; ghost <= root_mc.ghost_input_array.size(); ++ghost) {
    Clip& jar = clip[nameOf("ghost#_mc", ghost)];
    // With faces 3,1,2 the second jar shows "open", and the first and third show faces 3 and 2.
    checkerGhostDeviceUnlock(ghost) ? jar.show("open") : jar.show(root_mc.ghost_input_array[ghost]);
  }
  // The part lies in the second jar, so it is drawn just while that jar is open.
  if (checkerGhostDeviceUnlock(2)) viewGhostPartsCheck(clip["ghost2_mc.parts_mc"]);
}

void Room3::viewCardDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.card_pass_lock, Item::parts1, "parts");
  engine::viewSlotsCheck(clip, root_mc.card_input_array, "card#_mc");
}

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_718");
  registerLeftWallScene(registry);
  registerRightWallScene(registry);
}

}  // namespace game4
