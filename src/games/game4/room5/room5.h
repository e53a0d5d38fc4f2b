#pragma once

#include "engine/room_view.h"
#include "games/game4/play.h"

namespace game4 {

/// The cabinet, the counter and the flags.
class Room5 : public engine::RoomViewOf<Play> {
 public:
  explicit Room5(Clip& clip);

  /// The flags hang down for as long as the sweets weigh on the cabinet's plate.
  bool checkerFlagsDown() const { return root_mc.checkerUsedItem(Item::sweets); }
  void viewFlagsAllCheck(Clip& clip) const;
  void viewFlagsCoinCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::coin2); }
};

/// The room and its scenes.
void registerRoom5(Registry& registry);
void registerCabinetScene(Registry& registry);
void registerCounterScene(Registry& registry);
void registerFlagsScene(Registry& registry);

}  // namespace game4
