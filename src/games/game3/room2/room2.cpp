/*
 * Ties room 2's clips to their draw methods. The remote's box and the cart parts are drawn by
 * Play, because room 1's stockroom shows them too.
 */
#include "games/game3/room2/room2.h"

namespace game3 {

Room2::Room2(Clip& clip) : RoomViewOf(clip, {"p02_left", "p03_center", "p04_right"}) {
  stateClip("frame_mc", [this](Clip& frame) { viewFrameCheck(frame); });
  stateClip("coin_mc", [this](Clip& coin) { viewCoinCheck(coin); });
  stateClip("remote_mc", [this](Clip& box) { root_mc.viewRemoteCheck(box); });
  stateClip("parts_mc", [this](Clip& parts) { root_mc.viewCartPartsCheck(parts); });
  stateClip("device_mc", [this](Clip& device) { viewDeviceCheck(device); });
}

// The lock decides whether the bug house is open, and battery2's own state whether the battery is
// still there.
void Room2::viewDeviceCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.device_pass_lock, Item::battery2, "battery");
}

void registerRoom2(Registry& registry) {
  registry.add<Room2>("部屋02本体_526");
  registerNookScene(registry);
  registerPlanterScene(registry);
  registerWindowScene(registry);
}

}  // namespace game3
