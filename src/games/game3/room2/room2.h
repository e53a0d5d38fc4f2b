#pragma once

#include "engine/room_view.h"
#include "games/game3/play.h"

namespace game3 {

/// The tasting room: six stands of fruit, the remote's box and the bug house.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);

  void viewFrameCheck(Clip& clip) const { viewStateCheck(clip, root_mc.remote_pass_lock, "down"); }
  void viewCoinCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::coin); }
  void viewDeviceCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerNookScene(Registry& registry);
void registerPlanterScene(Registry& registry);
void registerWindowScene(Registry& registry);

}  // namespace game3
