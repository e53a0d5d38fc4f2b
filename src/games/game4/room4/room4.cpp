/*
 * Draws room 4 from item states and the digit wheels, and registers its door and scenes. The exit
 * key, the door left ajar and the stand follow items that have been used, so they need no flags of
 * their own.
 */
#include "games/game4/room4/room4.h"
#include "engine/door_clip.h"
#include "engine/locks/cell_lock.h"

namespace game4 {

Room4::Room4(Clip& clip) : RoomViewOf(clip, {"p02_door", "p03_shelf", "p04_stand"}) {
  stateClip("stand_mc", [this](Clip& stand) { viewStandCheck(stand); });
  stateClip("exit_key_mc", [this](Clip& key) { key.setVisible(root_mc.checkerUsedItem(Item::escape_key)); });
  stateClip("ajar_mc", [this](Clip& door) { door.setVisible(root_mc.checkerUsedItem(Item::key)); });
  stateClip("coin_mc", [this](Clip& coin) { viewBoxCoinCheck(coin); });
  stateClip("wheels_mc", [this](Clip& box) { engine::viewCellsCheck(box, root_mc.keta4_input_array, "keta4_n#_mc"); });
}

void Room4::viewStandCheck(Clip& clip) const {
  // The handle's own state is the stand's state: fitted shows "handle", turned shows "down" with
  // the tray's contents.
  switch (root_mc.item_array[Item::handle]) {
    case ItemStates::kUsed:
      return clip.show("handle");
    case ItemStates::kFurther:
      clip.show("down");
      return viewStandTrayCheck(clip);
    // Covers a handle that is not yet fitted, whether or not it has been found.
    default:
      return clip.show(1);
  }
}

void Room4::viewStandTrayCheck(Clip& clip) const {
  root_mc.viewItemVisibleCheck(clip["juice_mc"], Item::juice_close);
  root_mc.viewItemVisibleCheck(clip["sweets_mc"], Item::sweets);
}

void registerRoom4(Registry& registry) {
  registry.add<Room4>("部屋04本体_767");
  registry.add<engine::DoorClip>("ドア01_778", engine::DoorClip::Frames{.last = 69});
  registerShelfScene(registry);
  registerStandScene(registry);
}

}  // namespace game4
