#pragma once

#include "engine/room_view.h"
#include "games/game6/play.h"

namespace game6 {

/// The entrance: the exit with its grid, the tea table and the frog.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);

  void viewPanelDeviceCheck(Clip& clip) const { root_mc.viewPrizeCheck(clip, root_mc.panel_pass_lock, Item::arm); }
  void viewFrogCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerDoorScene(Registry& registry);
void registerTableScene(Registry& registry);
void registerFrogScene(Registry& registry);

}  // namespace game6
