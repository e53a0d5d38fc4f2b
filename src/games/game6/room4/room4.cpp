/*
 * Names the two places of the room and draws its devices from locks, item states and input cells.
 * The scenes call the same methods, so a zoom and the distant view cannot disagree.
 */
#include "games/game6/room4/room4.h"
#include "engine/locks/cell_lock.h"

namespace game6 {

Room4::Room4(Clip& clip) : RoomViewOf(clip, {"p02_device", "p03_passage"}) {
  stateClip("device_mc", [this](Clip& device) { viewHeightDeviceCheck(device); });
  stateClip("crane_mc", [this](Clip& crane) { viewCraneCheck(crane); });
  stateClip("safe_mc", [this](Clip& safe) { viewSafeCheck(safe); });
  stateClip("wagon_mc", [this](Clip& wagon) { root_mc.viewWagonCheck(wagon); });
  stateClip("cupcake_mc", [this](Clip& cupcake) { viewCupcakeCheck(cupcake); });
}

void Room4::viewHeightDeviceCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::stickcake)) return clip.show(1);
  // Either branch picks the frame first and the cakes are drawn on it afterwards, so a solved
  // device keeps showing their heights.
  root_mc.height_pass_lock ? root_mc.viewPrizeCheck(clip, true, Item::coin) : clip.show("input");
  engine::viewCellsCheck(clip, root_mc.height_input_array, "cake#_mc");
}

void Room4::viewSafeCheck(Clip& clip) const {
  viewStateCheck(clip, root_mc.mark_pass_lock, "unlock");
  engine::viewCellsCheck(clip, root_mc.mark_input_array, "mark#_mc");
}

// The stages run from frame 1 without the arm, to "coin" once it is fitted, to "ready" once the
// coin is in, and to the bell after the movement. Further is tested before used, so the last stage
// wins.
void Room4::viewCraneCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::arm)) return clip.show(1);
  if (root_mc.item_array[Item::coin] == ItemStates::kFurther) return root_mc.viewPrizeCheck(clip, true, Item::bell);
  clip.show(root_mc.checkerUsedItem(Item::coin) ? "ready" : "coin");
}

void registerRoom4(Registry& registry) {
  registry.add<Room4>("部屋04本体_1116");
  registerHeightDeviceScene(registry);
  registerPassageScene(registry);
}

}  // namespace game6
