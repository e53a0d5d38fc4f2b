#pragma once

#include "engine/room_view.h"
#include "games/game1/play.h"

namespace game1 {

/// The parlour: a coffee mill on the front table, and tea on the back one.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);

  void viewTurnDeviceCheck(Clip& clip) const;
  void viewTeaCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerFrontTableScene(Registry& registry);
void registerBackTableScene(Registry& registry);

}  // namespace game1
