#pragma once

#include "engine/room_view.h"
#include "games/game5/play.h"

namespace game5 {

/// The serving wall: the sardine tin, the shutter with the kitchen behind it, and the jam dresser.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);

  void viewArwDeviceCheck(Clip& clip) const { root_mc.viewPrizeCheck(clip, root_mc.arrow_pass_lock, Item::card_key); }
  void viewShutterCheck(Clip& clip) const { root_mc.viewOpeningCheck(clip, Item::card_key, "unlock", "open"); }
  void viewJamDeviceCheck(Clip& clip) const;
  void viewColdJamCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::jam2); }
  void viewColdMaterialCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::material); }
  void viewCookingCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerTinTableScene(Registry& registry);
void registerRightWallScene(Registry& registry);

}  // namespace game5
