/*
 * Draws the small window, the show case and the back bar's mirror. The view methods are shared:
 * the room binds them to its own clips, and its scenes call them through stage_mc for their larger
 * pictures.
 */
#include "games/game2/room3/room3.h"

#include "engine/locks/slot_lock.h"

namespace game2 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"window", "showcase"}) {
  stateClip("window_mc", [this](Clip& window) { viewWindowCheck(window); });
  stateClip("showcase_mc", [this](Clip& showcase) { root_mc.viewShowCaseAllCheck(showcase); });
  stateClip("bar_mirror_mc", [this](Clip& mirror) { viewBarMirrorCheck(mirror); });
}

void Room3::viewBarMirrorCheck(Clip& clip) const {
  const engine::Record::Drawing drawing(root_mc.record);
  root_mc.viewFarMirrorCheck(clip["mirror_mc"]);
  root_mc.viewTrashBoxCheck(clip["trash_box_mc"]);
  root_mc.viewArwDeviceCheck(clip["device_mc"]);
  root_mc.viewBalloonsCheck(clip["balloons_mc"]);
}

void Room3::viewWindowCheck(Clip& clip) const {
  // The handle drives three stages: not fitted, fitted ("unlock"), then further used, when the
  // frog replaces the shutter.
  if (root_mc.checkerWindowOpen()) return viewFrogCheck(clip);
  viewStateCheck(clip, root_mc.checkerUsedItem(Item::handle), "unlock");
}

void Room3::viewFrogCheck(Clip& clip) const {
  // Once the four letters are right the box shows the escape key or its empty place; before that
  // it is the plain "open" frame.
  root_mc.frog_pass_lock ? root_mc.viewPrizeCheck(clip, true, Item::escape_key) : clip.show("open");
  root_mc.viewItemVisibleCheck(clip["spoon_mc"], Item::spoon);
  // The news is drawn while the frog's lock is shut, and hides early if the digit lock keta3 is
  // already open.
  if (!root_mc.frog_pass_lock) root_mc.viewHintCheck(clip["news_mc"], root_mc.keta3_pass_lock);
}

void Room3::viewFrogPartsCheck(Clip& clip) const {
  engine::viewSlotsCheck(clip, root_mc.frog_input_array, "parts#_mc");
}

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_289");
  registerSmallWindowScene(registry);
  registerShowCaseScene(registry);
}

}  // namespace game2
