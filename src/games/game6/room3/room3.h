#pragma once

#include "engine/room_view.h"
#include "games/game6/play.h"

namespace game6 {

/// The parlour: the two halves of the dresser, and the picture frame.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  /// Draws the sliding door and, once that is open, the rolling pin behind it.
  void viewShelfCheck(Clip& clip) const;
  void viewRollingPinCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::rolling_pin); }
  void viewFrameCheck(Clip& clip) const { root_mc.viewPrizeCheck(clip, root_mc.frame_pass_lock, Item::wrench); }
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerLeftShelfScene(Registry& registry);
void registerRightShelfScene(Registry& registry);
void registerFrameScene(Registry& registry);

}  // namespace game6
