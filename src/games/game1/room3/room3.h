#pragma once

#include "engine/room_view.h"
#include "games/game1/play.h"

namespace game1 {

/// The back of the shop: the kitchen, the panel device, the staff door and the niche.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  void viewPanelDeviceCheck(Clip& clip) const;
  void viewColorDeviceCheck(Clip& clip) const;
  void viewLemonCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::lemon); }
  void viewKnifeCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::knife); }
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerKitchenScene(Registry& registry);
void registerPanelScene(Registry& registry);
void registerStaffDoorScene(Registry& registry);
void registerNicheScene(Registry& registry);

}  // namespace game1
