#pragma once

#include "engine/room_view.h"
#include "games/game1/play.h"

namespace game1 {

/// The fireside, where the game starts: a lid in the floor, and a table with the menu card.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);

  void viewLidCheck(Clip& clip) const;
  void viewMenuCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerLidScene(Registry& registry);
void registerTableScene(Registry& registry);

}  // namespace game1
