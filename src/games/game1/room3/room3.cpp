/*
 * Draws the panel and colour devices from their lock flags and prizes, and ties the room's panel
 * and niche clips to their states.
 */
#include "games/game1/room3/room3.h"

namespace game1 {

Room3::Room3(Clip& clip) : RoomViewOf(clip, {"kitchen", "panel", "door", "niche"}) {
  stateClip("panel_mc", [this](Clip& panel) { viewPanelDeviceCheck(panel); });
  stateClip("niche_mc", [this](Clip& niche) { root_mc.viewNicheCheck(niche); });
}

void Room3::viewPanelDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.panel_pass_lock, Item::card_key);
}

// Not tied to a room clip: the staff door scene calls it for its open door and its zooms.
void Room3::viewColorDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.color_pass_lock, Item::plate);
}

void registerRoom3(Registry& registry) {
  registry.add<Room3>("部屋03本体_128");
  registerKitchenScene(registry);
  registerPanelScene(registry);
  registerStaffDoorScene(registry);
  registerNicheScene(registry);
}

}  // namespace game1
