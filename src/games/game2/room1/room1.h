#pragma once

#include "engine/room_view.h"
#include "games/game2/play.h"

namespace game2 {

/// The sea front: the mirror, the window and the vase.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerMirrorScene(Registry& registry);
void registerWindowScene(Registry& registry);
void registerVaseScene(Registry& registry);

}  // namespace game2
