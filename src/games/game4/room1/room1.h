#pragma once

#include "engine/room_view.h"
#include "games/game4/play.h"

namespace game4 {

/// The tank, the capsule machine and the chocolate board.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);

  /// Whether a coin, or the capsule that it bought, is in the machine.
  bool checkerMachineSetNumber() const { return root_mc.machine_set_number != 0; }
  void viewCandyMachineCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerTankScene(Registry& registry);
void registerMachineScene(Registry& registry);
void registerBoardScene(Registry& registry);

}  // namespace game4
