#pragma once

#include "engine/room_view.h"
#include "games/game6/play.h"

namespace game6 {

/// The front shop: the way to the kitchen on the left wall, the signboard and the showcase on the right.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);

  void viewScalepanCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::scalepan); }
  void viewDeviceCheck(Clip& clip) const;
  void viewScaleCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerLeftWallScene(Registry& registry);
void registerRightWallScene(Registry& registry);

}  // namespace game6
