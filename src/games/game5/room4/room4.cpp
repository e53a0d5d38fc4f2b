/*
 * Works out the frog's picture from the two darts, the crêpe and the escape key, and registers the
 * room with its two scenes.
 */
#include "games/game5/room4/room4.h"

namespace game5 {

Room4::Room4(Clip& clip) : RoomViewOf(clip, {"p02_left", "p03_case", "p04_door"}) {
  stateClip("coin_mc", [this](Clip& coin) { viewCabinetCoinCheck(coin); });
  stateClip("door_mc", [this](Clip& door) { viewCabinetDoorCheck(door); });
  stateClip("frog_mc", [this](Clip& frog) { viewFrogCheck(frog); });
}

int Room4::checkerFrogBalloonBurstNumber() const {
  return int(root_mc.checkerUsedItem(Item::dart1)) + int(root_mc.checkerUsedItem(Item::dart2));
}

// No burst shows frame 1, one shows "balloon" and two show "landing".
void Room4::viewBalloonsCheck(Clip& clip) const {
  const int burst = checkerFrogBalloonBurstNumber();
  burst == 0 ? clip.show(1) : clip.show(burst < kBalloons ? "balloon" : "landing");
}

// A landed frog without its crêpe still gets "landing" from viewBalloonsCheck. Only after the
// crêpe does the escape key matter.
void Room4::viewFrogCheck(Clip& clip) const {
  if (checkerFrogBalloonBurstNumber() < kBalloons || !checkerFrogCrepeSet()) return viewBalloonsCheck(clip);
  root_mc.viewPrizeCheck(clip, true, Item::escape_key);
}

void registerRoom4(Registry& registry) {
  registry.add<Room4>("部屋04本体_955");
  registerLeftWallScene(registry);
  registerShowcaseScene(registry);
}

}  // namespace game5
