#pragma once

#include "engine/room_view.h"
#include "games/game5/play.h"

namespace game5 {

/// The shop front: the bay with the cabinet and the frog, the showcase and the exit.
class Room4 : public engine::RoomViewOf<Play> {
 public:
  static constexpr int kBalloons = 2;

  explicit Room4(Clip& clip);

  int checkerFrogBalloonBurstNumber() const;
  bool checkerFrogCrepeSet() const { return root_mc.checkerUsedItem(Item::crepe); }

  void viewCabinetCoinCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::coin); }
  /// The outer door stands ajar once it is unlocked.
  void viewCabinetDoorCheck(Clip& clip) const { viewStateCheck(clip, root_mc.checkerUsedItem(Item::key), "unlock"); }
  /// The frog as far as its landing.
  void viewBalloonsCheck(Clip& clip) const;
  void viewFrogCheck(Clip& clip) const;
};

/// The room and its scenes.
void registerRoom4(Registry& registry);
void registerLeftWallScene(Registry& registry);
void registerShowcaseScene(Registry& registry);

}  // namespace game5
