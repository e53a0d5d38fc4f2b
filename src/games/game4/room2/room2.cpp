/*
 * Draws room 2 from the state in Play and registers its scenes. The block board of room 1 also
 * appears here, and it is drawn by Play so that both rooms agree.
 */
#include "games/game4/room2/room2.h"
#include "engine/locks/cell_lock.h"

namespace game4 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"p02_coffin", "p03_table", "p04_device"}) {
  stateClip("coffin_mc", [this](Clip& coffin) { viewCoffinCheck(coffin); });
  stateClip("card_mc", [this](Clip& card) { viewTableCardCheck(card); });
  stateClip("device_mc", [this](Clip& device) { viewCanDeviceCheck(device); });
  stateClip("block_mc", [this](Clip& board) { root_mc.viewBlockDeviceCheck(board); });
}

void Room2::viewCoffinCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.coffin_pass_lock, Item::escape_key);
  // The placed objects belong to the locked picture, so they are left alone once the coffin is
  // open.
  if (!root_mc.coffin_pass_lock) viewCoffinObjectCheck(clip);
}

void Room2::viewCanDeviceCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::candy)) return clip.show(1);
  if (root_mc.can_pass_lock) {
    root_mc.viewPrizeCheck(clip, true, Item::coin3, "coin");
  } else {
    clip.show("input");
  }
  // The cans are drawn in both the input and the solved picture; before the candy is used, the
  // early return skips them.
  engine::viewCellsCheck(clip, root_mc.can_input_array, "can#_btn");
}

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_675");
  registerCoffinScene(registry);
  registerTableScene(registry);
  registerCanScene(registry);
}

}  // namespace game4
