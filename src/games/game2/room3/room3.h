#pragma once

#include "engine/room_view.h"
#include "games/game2/play.h"

namespace game2 {

/// The counter: the small window with the frog behind it, and the show case.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  /// The shutter or, once it is up, the frog.
  void viewWindowCheck(Clip& clip) const;
  /// The things of rooms 1 and 2 that the back bar's mirror shows.
  void viewBarMirrorCheck(Clip& clip) const;
  /// The frog's box, the spoon, and his news of the balloons.
  void viewFrogCheck(Clip& clip) const;
  /// The letters in the four slots, which only the scene shows.
  void viewFrogPartsCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerSmallWindowScene(Registry& registry);
void registerShowCaseScene(Registry& registry);

}  // namespace game2
