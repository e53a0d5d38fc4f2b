#pragma once

#include "engine/room_view.h"
#include "games/game2/play.h"

namespace game2 {

/// The entrance: the trash box and the arrow device on the left wall, and the exit.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerTrashWallScene(Registry& registry);
void registerDoorScene(Registry& registry);

}  // namespace game2
