/*
 * Draws the objects of room 1 from the saved items and locks. The constructor ties each named clip
 * to its draw method, and the scenes call the same methods on their own clips, so nothing here may
 * depend on which picture is passed in.
 */
#include "games/game3/room1/room1.h"

namespace game3 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"p02_register", "p03_left", "p04_shelf"}) {
  stateClip("register_mc", [this](Clip& till) { viewRegisterCheck(till); });
  stateClip("counter_mc", [this](Clip& counter) { viewCounterCheck(counter); });
  stateClip("device_mc", [this](Clip& device) { viewDeviceCheck(device); });
  stateClip("printer_mc", [this](Clip& printer) { viewPrinterCheck(printer); });
  stateClip("door_lamp_mc", [this](Clip& lamp) { viewDoorLampCheck(lamp); });
  stateClip("clasp_mc", [this](Clip& clasp) { viewClaspCheck(clasp); });
}

// Three stages in order: frame 1 without power, "input" until the mark lock is solved, then the
// paper as the prize.
void Room1::viewRegisterCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::power_card)) return clip.show(1);
  root_mc.mark_pass_lock ? root_mc.viewPrizeCheck(clip, true, Item::paper) : clip.show("input");
}

void Room1::viewCounterCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.checkerUsedItem(Item::coin), Item::lid);
}

void Room1::viewDeviceCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::parts)) return clip.show(1);
  clip.show(root_mc.height_pass_lock ? "unlock" : "input");
}

// The paper's state drives the printer: used means it lies in the printer unprinted, further means
// the special tag is ready. In any other state the prize check gets false, so no tag is offered.
void Room1::viewPrinterCheck(Clip& clip) const {
  const int paper = root_mc.item_array[Item::paper];
  if (paper == ItemStates::kUsed) return clip.show("paper");
  root_mc.viewPrizeCheck(clip, paper == ItemStates::kFurther, Item::special_tag);
}

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_465");
  registerRegisterScene(registry);
  registerJuiceBarScene(registry);
  registerFruitShelfScene(registry);
}

}  // namespace game3
