#pragma once

#include "engine/locks/slot_lock.h"
#include "engine/room_view.h"
#include "games/game4/play.h"

namespace game4 {

/// The coffin, the tea table and the can device.
class Room2 : public engine::RoomViewOf<Play> {
 public:
  explicit Room2(Clip& clip);

  void viewCoffinCheck(Clip& clip) const;
  void viewCoffinObjectCheck(Clip& clip) const { engine::viewSlotsCheck(clip, root_mc.coffin_input_array, "obj#_mc"); }
  void viewTableCardCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::card3); }
  void viewCanDeviceCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom2(Registry& registry);
void registerCoffinScene(Registry& registry);
void registerTableScene(Registry& registry);
void registerCanScene(Registry& registry);

}  // namespace game4
