/*
 * Names the three places of the room and draws the device, the frog and the key from locks and
 * item states.
 */
#include "games/game6/room2/room2.h"

namespace game6 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"p02_door", "p03_table", "p04_frog"}) {
  stateClip("device_mc", [this](Clip& device) { viewPanelDeviceCheck(device); });
  stateClip("frog_mc", [this](Clip& frog) { viewFrogCheck(frog); });
  stateClip("key_mc", [this](Clip& key) { key.setVisible(root_mc.checkerUsedItem(Item::escape_key)); });
}

void Room2::viewFrogCheck(Clip& clip) const {
  // The lock is tested as well because the bell still counts as used after the solution; without
  // that test "input" would hide the escape key.
  if (root_mc.checkerUsedItem(Item::bell) && !root_mc.frog_pass_lock) return clip.show("input");
  root_mc.viewPrizeCheck(clip, root_mc.frog_pass_lock, Item::escape_key);
}

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_1059");
  registerDoorScene(registry);
  registerTableScene(registry);
  registerFrogScene(registry);
}

}  // namespace game6
