#pragma once

#include "engine/room_view.h"
#include "games/game4/play.h"

namespace game4 {

/// The left wall with its niches and ghost jars, and the right wall with the card device.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  /// Whether the ghosts' faces make the pattern that opens this one, from 1 on the left.
  bool checkerGhostDeviceUnlock(int ghost) const;

  void viewNicheLeftCheck(Clip& clip) const;
  void viewNicheRightCheck(Clip& clip) const;
  void viewGhostDeviceCheck(Clip& clip) const;
  void viewGhostPartsCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::parts2); }
  void viewCardDeviceCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerLeftWallScene(Registry& registry);
void registerRightWallScene(Registry& registry);

}  // namespace game4
