#pragma once

#include "engine/room_view.h"
#include "games/game3/play.h"

namespace game3 {

/// The shop floor: the register, the fruit shelf, and the juice bar behind the arch.
class Room1 : public engine::RoomViewOf<Play> {
 public:
  explicit Room1(Clip& clip);

  void viewRegisterCheck(Clip& clip) const;
  void viewCounterCheck(Clip& clip) const;
  void viewDeviceCheck(Clip& clip) const;
  void viewPrinterCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerRegisterScene(Registry& registry);
void registerJuiceBarScene(Registry& registry);
void registerFruitShelfScene(Registry& registry);

}  // namespace game3
