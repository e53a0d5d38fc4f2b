/*
 * Draws the room, whose main picture is itself the terrace door, and handles the press that opens
 * that door. The small box, device and terrace things use view methods that the scenes also call
 * on their own clips.
 */
#include "games/game2/room4/room4.h"

#include "engine/locks/cell_lock.h"

namespace game2 {

Room4::Room4(Clip& clip) : RoomViewOf(clip, {"left", "device", "door", "terrace"}) {
  // Three of the twelve tubs are drawn here, so the higher ones are never looked up in this
  // picture.
  constexpr int kTubsInSight = 3;
  statePicture([this](Clip& picture) { viewDoorwayCheck(picture); });
  stateClip("showcase_mc", [this](Clip& showcase) { root_mc.viewShowCaseAllCheck(showcase, kTubsInSight); });
  stateClip("box_mc", [this](Clip& box) { viewBoxCheck(box); });
  stateClip("device_mc", [this](Clip& device) { viewHeightDeviceCheck(device); });
}

void Room4::viewDoorwayCheck(Clip& picture) const {
  root_mc.viewTerraceDoorCheck(picture);
  // Must come after the door is drawn, as that sets the label. The mark device, stepladder and
  // letter are drawn on the "open" frame alone.
  if (picture.label() != "open") return;
  const engine::Record::Drawing drawing(root_mc.record);
  viewMarkDeviceCheck(picture["mark_mc"]);
  viewStepladderCheck(picture["stepladder_mc"]);
  viewPartsOCheck(picture["letter_mc"]);
}

void Room4::viewBoxCheck(Clip& clip) const {
  viewStateCheck(clip, root_mc.keta3_pass_lock, "unlock");
  root_mc.viewDialsCheck(clip, root_mc.keta3_input_array, "keta3_n#_mc");
}

void Room4::viewHeightDeviceCheck(Clip& clip) const {
  // Without its cone the device stays on frame 1 and no heights are drawn.
  if (!root_mc.checkerUsedItem(Item::cone)) return clip.show(1);
  root_mc.height_pass_lock ? root_mc.viewPrizeCheck(clip, true, Item::scissors) : clip.show("input");
  // Runs after the frame is chosen, and for the solved device too, so the piles keep their final
  // heights.
  engine::viewCellsCheck(clip, root_mc.height_input_array, "cone#_mc");
}

void Room4::viewMarkDeviceCheck(Clip& clip) const {
  root_mc.viewDialsCheck(clip, root_mc.mark_input_array, "mark#_mc");
  root_mc.viewPrizeCheck(clip, root_mc.mark_pass_lock, Item::parts_N, "parts");
}

void Room4::viewStepladderCheck(Clip& clip) const {
  viewStateCheck(clip, root_mc.checkerUsedItem(Item::stepladder), "ladder");
}

void Room4::stagePlaceMoveCheck(Clip& pressed) {
  // Every press but the one on the door takes the base class's usual path.
  if (pressed.name() != "door_open_btn") return RoomView::stagePlaceMoveCheck(pressed);
  // The key was already used on the padlock; this further use gives the "open" frame, and the
  // redraw then brings in the terrace.
  root_mc.itemFurtherSet(Item::key, "se_door01", [this] { viewRoomAllCheck(); });
}

void registerRoom4(Registry& registry) {
  registry.add<Room4>("部屋04本体_370");
  registerBoxWallScene(registry);
  registerHeightDeviceScene(registry);
  registerPadlockScene(registry);
  registerTerraceScene(registry);
}

}  // namespace game2
