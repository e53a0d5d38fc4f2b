#pragma once

#include "engine/room_view.h"
#include "games/game6/play.h"

namespace game6 {

/// The rose room: the height device, and the passage with the mark device, the crane and the counter.
class Room4 : public engine::RoomViewOf<Play> {
 public:
  explicit Room4(Clip& clip);

  /// Draws the device and, once all five stand in it, its cakes.
  void viewHeightDeviceCheck(Clip& clip) const;
  /// Draws the mark device as it is seen from further off.
  void viewSafeCheck(Clip& clip) const;
  void viewCraneCheck(Clip& clip) const;
  void viewCupcakeCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::cupcake); }
};

/// The room and its scenes.
void registerRoom4(Registry& registry);
void registerHeightDeviceScene(Registry& registry);
void registerPassageScene(Registry& registry);

}  // namespace game6
