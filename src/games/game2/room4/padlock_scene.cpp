/*
 * Lets the key undo the padlock and redraws the door. The door itself is opened from the room's
 * picture by Room4::stagePlaceMoveCheck, which uses the same key a second time.
 */
#include "engine/scene.h"
#include "games/game2/room4/room4.h"

namespace game2 {

/// The padlock of the terrace door.
class PadlockScene : public engine::SceneOf<Room4> {
 public:
  explicit PadlockScene(Clip& clip) : SceneOf(clip) {
    locked("door_locked_btn");
    onMainClick("door_unlock_btn", [this] { doorUnlockCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { root_mc.viewTerraceDoorCheck(main_mc()); }

  void doorUnlockCheck() {
    root_mc.itemFitCheck(Item::key, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }
};

void registerPadlockScene(Registry& registry) { registry.add<PadlockScene>("シーン_錠前_399"); }

}  // namespace game2
