#pragma once

#include "engine/room_view.h"
#include "games/game5/play.h"

namespace game5 {

/// The cider counter: the flag locker, the scratch card, and the box on the chair.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  bool checkerBoxCaseGet() const { return root_mc.checkerGetItem(Item::case_close); }
  void viewBoxCheck(Clip& clip) const;
  void viewScratchCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerPanelScene(Registry& registry);
void registerCounterScene(Registry& registry);
void registerChairScene(Registry& registry);

}  // namespace game5
