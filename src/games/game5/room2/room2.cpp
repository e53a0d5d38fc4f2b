/*
 * Turns the play's state into pictures for the tin, the shutter, the dresser and the griddle, and
 * registers the room with its two scenes.
 */
#include "games/game5/room2/room2.h"

#include "engine/locks/slot_lock.h"

namespace game5 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"p02_table", "p03_right"}) {
  stateClip("arrow_mc", [this](Clip& tin) { viewArwDeviceCheck(tin); });
  stateClip("shutter_mc", [this](Clip& shutter) { viewShutterCheck(shutter); });
  stateClip("device_mc", [this](Clip& dresser) { viewJamDeviceCheck(dresser); });
}

void Room2::viewJamDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.jam_pass_lock, Item::dart1, "dart");
  engine::viewSlotsCheck(clip, root_mc.jam_set_array, "jam#_mc");
}

// The first condition not yet met picks the picture. With material and cookware both used and no
// step done, it is "step0"; after step 6 it is "step6", and step 7 brings on the crêpe.
void Room2::viewCookingCheck(Clip& clip) const {
  if (!root_mc.checkerUsedItem(Item::material)) return clip.show(1);
  if (!root_mc.checkerUsedItem(Item::cookware)) return clip.show("material");
  const int step = root_mc.cooking_step_number;
  if (step < Play::kCookingSteps) return clip.show(nameOf("step#", step));
  root_mc.viewPrizeCheck(clip, true, Item::crepe);
}

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_887");
  registerTinTableScene(registry);
  registerRightWallScene(registry);
}

}  // namespace game5
