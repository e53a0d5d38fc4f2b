#pragma once

#include "engine/room_view.h"
#include "games/game4/play.h"

namespace game4 {

/// The exit, the shelf with the money box, and the sweet stand.
class Room4 : public engine::RoomViewOf<Play> {
 public:
  explicit Room4(Clip& clip);

  void viewStandCheck(Clip& clip) const;
  void viewStandTrayCheck(Clip& clip) const;
  void viewBoxCoinCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::coin1); }
};

/// The room and its scenes.
void registerRoom4(Registry& registry);
void registerShelfScene(Registry& registry);
void registerStandScene(Registry& registry);

}  // namespace game4
