#pragma once

#include "engine/room_view.h"
#include "games/game2/play.h"

namespace game2 {

/// The poster and the box, the height device, and the terrace behind its door. The room's picture is the door's state
/// clip, and the unlocked door opens at a press on the picture itself.
class Room4 : public engine::RoomViewOf<Play> {
 public:
  explicit Room4(Clip& clip);

  /// Always shut: only its own scene opens it.
  void viewBoxCheck(Clip& clip) const;
  void viewHeightDeviceCheck(Clip& clip) const;
  void viewMarkDeviceCheck(Clip& clip) const;
  void viewStepladderCheck(Clip& clip) const;
  void viewIceConeCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::cone); }
  void viewPartsOCheck(Clip& clip) const { root_mc.viewItemVisibleCheck(clip, Item::parts_O); }

 private:
  /// The door, and what is seen through it.
  void viewDoorwayCheck(Clip& picture) const;
  void stagePlaceMoveCheck(Clip& pressed) override;
};

/// The room and its scenes.
void registerRoom4(Registry& registry);
void registerBoxWallScene(Registry& registry);
void registerHeightDeviceScene(Registry& registry);
void registerPadlockScene(Registry& registry);
void registerTerraceScene(Registry& registry);

}  // namespace game2
