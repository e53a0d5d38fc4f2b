/*
 * Maps shared progress to what the player sees. The constructor puts the items into six numbered
 * slots; the view methods read lock flags, cells and item states and choose a clip's frame, so a
 * room's small picture and a scene's close view follow the same rules. Most take the clip to draw
 * on, which lets several rooms and scenes call them.
 */
#include "games/game2/play.h"

#include "engine/locks/cell_lock.h"

namespace game2 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 4}) {
  slot(1, {Item::glasses_close, Item::glasses_open, Item::glasses_fix});
  slot(2, {Item::handle, Item::spoon, Item::key, Item::parts_N});
  slot(3, {Item::screwdriver, Item::cone, Item::scissors, Item::stepladder, Item::parts_O});
  slot(4, {Item::scoop});
  slot(5, {Item::parts_E});
  slot(6, {Item::parts_P, Item::escape_key});
}

void Play::itemGlassesUsedCheck() {
  // Both digit locks call this when solved, in either order: the first solved returns here, the
  // second uses the glasses up.
  if (!keta5_pass_lock || !keta3_pass_lock) return;
  itemUsedSet(Item::glasses_fix);
  refreshDataCheck();
}

bool Play::checkerGlassesUsing() const {
  return checkerUsingItem(Item::glasses_open) || checkerUsingItem(Item::glasses_fix);
}

void Play::viewFarMirrorCheck(Clip& clip) const {
  viewMirrorCheck(clip);
  // Until the mirror is solved its picture also reflects the terrace door, so the door's state is
  // drawn inside it.
  if (!mirror_pass_lock) viewTerraceDoorCheck(clip["door_mc"]);
}

void Play::viewTrashBoxCheck(Clip& clip) const { viewStateCheck(clip, checkerUsedItem(Item::scissors), "unlock"); }

void Play::viewTerraceDoorCheck(Clip& clip) const { viewOpeningCheck(clip, Item::key, "unlock", "open"); }

void Play::viewShowCaseCheck(Clip& clip) const {
  if (!keta5_pass_lock) return clip.show(1);
  clip.show(showcase_open_flag ? "open" : "unlock");
}

void Play::viewShowCaseAllCheck(Clip& clip, int last_tub) {
  viewShowCaseCheck(clip);
  viewDialsCheck(clip, keta5_input_array, "keta5_n#_mc");
  // Depends on the frame chosen by viewShowCaseCheck above: tubs and letter are drawn on the
  // "open" frame alone.
  if (!checkerShowCaseOpen(clip)) return;
  viewShowCaseIceScoopRangeCheck(clip, 1, last_tub);
  viewShowCasePartsCheck(clip["parts_mc"]);
}

void Play::viewShowCaseIceScoopRangeCheck(Clip& clip, int first, int last) const {
  // Both ends count: 5 and 8 touch tubs 5, 6, 7 and 8.
  for (int tub = first; tub <= last; ++tub) clip[nameOf("ice#_mc", tub)].setVisible(ice_scoop_array[tub] == 1);
}

void Play::viewHintCheck(Clip& bubble, const Flag& pass_lock) {
  const engine::Record::Drawing drawing(record);
  bubble.setVisible(!pass_lock);
}

void Play::viewDialsCheck(Clip& device, const Cells& input, std::string_view picture) {
  const engine::Record::Drawing drawing(record);
  engine::viewCellsCheck(device, input, picture);
}

}  // namespace game2
