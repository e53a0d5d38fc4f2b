/*
 * Draws room 3 from saved item states: the frog, the key, and the lamp that lights once both
 * batteries are in.
 */
#include "games/game3/room3/room3.h"

#include <algorithm>

namespace game3 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"p02_table", "p03_entrance"}) {
  stateClip("frog_mc", [this](Clip& frog) { viewFrogCheck(frog); });
  stateClip("key_mc", [this](Clip& key) { viewKeyCheck(key); });
  stateClip("power_mc", [this](Clip& lamp) { lamp.setVisible(checkerPowered()); });
}

int Room3::checkerBatteryCount() const {
  return int(std::ranges::count_if(kBatteries, [this](ItemKey battery) { return root_mc.checkerUsedItem(battery); }));
}

// The order of the tests matters. Until the special card is taken the frog stays on frame 1, and a
// used juice_fix then outranks plain juice and offers the escape key.
void Room3::viewFrogCheck(Clip& clip) const {
  if (!root_mc.checkerGetItem(Item::special_card)) return clip.show(1);
  if (root_mc.checkerUsedItem(Item::juice_fix)) return root_mc.viewPrizeCheck(clip, true, Item::escape_key);
  // Used juice counts as standing on the tray only until juice_fix has been got; after that the
  // frog waits.
  const bool plain_juice_on_tray = root_mc.checkerUsedItem(Item::juice) && !root_mc.checkerGetItem(Item::juice_fix);
  clip.show(plain_juice_on_tray ? "juice" : "wait");
}

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_566");
  registerTableScene(registry);
  registerEntranceScene(registry);
}

}  // namespace game3
