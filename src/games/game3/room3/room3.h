#pragma once

#include "engine/room_view.h"
#include "games/game3/play.h"

namespace game3 {

/// The shop front: the packing table with the tag rack, and the entrance with the frog.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  void viewFrogCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerTableScene(Registry& registry);
void registerEntranceScene(Registry& registry);

}  // namespace game3
