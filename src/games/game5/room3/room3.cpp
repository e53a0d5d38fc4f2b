/*
 * Draws the box, the scratch card, the locker's lights and the distant scissors from the play's
 * state, and registers the room with its three scenes.
 */
#include "games/game5/room3/room3.h"

namespace game5 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"p02_device", "p03_counter", "p04_chair"}) {
  stateClip("scissors_mc", [this](Clip& scissors) { root_mc.viewKitchenScissorsCheck(scissors); });
  stateClip("unlocked_mc", [this](Clip& lights) { lights.setVisible(root_mc.panel_pass_lock); });
  stateClip("box_mc", [this](Clip& box) { viewBoxCheck(box); });
  stateClip("scratch_mc", [this](Clip& card) { viewScratchCheck(card); });
}

// A cut box shows "unlock". An opened one shows "case" until the case is taken, then "empty".
void Room3::viewBoxCheck(Clip& clip) const {
  root_mc.viewOpeningCheck(clip, Item::scissors, "unlock", checkerBoxCaseGet() ? "empty" : "case");
}

void Room3::viewScratchCheck(Clip& clip) const { viewStateCheck(clip, root_mc.checkerUsedItem(Item::coin), "hint"); }

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_930");
  registerPanelScene(registry);
  registerCounterScene(registry);
  registerChairScene(registry);
}

}  // namespace game5
