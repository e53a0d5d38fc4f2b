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
  void viewDoorLampCheck(Clip& clip) const { clip.setVisible(root_mc.door_pass_lock); }
  void viewClaspCheck(Clip& clip) const { clip.show(root_mc.checkerUsedItem(Item::key) ? "unlock" : "locked"); }
};

/// The room and its scenes.
void registerRoom1(Registry& registry);
void registerRegisterScene(Registry& registry);
void registerJuiceBarScene(Registry& registry);
void registerFruitShelfScene(Registry& registry);

}  // namespace game3
