#pragma once

#include "engine/room_view.h"
#include "games/game5/play.h"

namespace game5 {

/// The hearth: the plate cupboard and the table with the menu card.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);

  void viewTurnDeviceCheck(Clip& clip) const;
  void viewTableJamCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::jam1); }
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerTurnScene(Registry& registry);
void registerMenuTableScene(Registry& registry);

}  // namespace game5
