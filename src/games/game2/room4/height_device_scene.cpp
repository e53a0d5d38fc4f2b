/*
 * Fits the cone, lets the player set four heights and gives the scissors. The room's
 * viewHeightDeviceCheck picks the frame, and this scene adds the working buttons to it.
 */
#include "engine/locks/cell_lock.h"
#include "games/game2/room4/room4.h"

namespace game2 {

/// Once it has its missing cone, four piles of ice cream whose heights free the scissors.
class HeightDeviceScene : public engine::SceneOf<Room4> {
 public:
  explicit HeightDeviceScene(Clip& clip) : SceneOf(clip) {
    onMainClick("device_cone_btn", [this] { deviceConeCheck(); });
    onMainClick("scissors_btn", [this] { itemTakeSet(Item::scissors); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewHeightDeviceCheck(main_mc());
    // The "input" frame means that the cone is fitted and the lock unsolved, so the label spares
    // testing both again.
    if (main_mc().label() == "input") cones_.show(main_mc());
  }

  void deviceConeCheck() {
    root_mc.itemUseCheck(Item::cone, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  void coneStepCheck(int cone) {
    stage_mc.viewRoomAllCheck();
    // Heights run from 1 to 4. A step that leaves the pile at 1 makes this sound; one that ends at
    // 2, 3 or 4 does not.
    if (root_mc.height_input_array[cone] == 1) parent_mc.soundPlaySet("se_button01");
  }

  engine::CellLock cones_{
      *this,
      {root_mc.height_pass_lock, root_mc.height_pass_array, [this] { viewMainPlaceAllCheck(); }},
      root_mc.height_input_array,
      {.up = "cone#_btn", .picture = "cone#_mc", .stepped = [this](int cone) { coneStepCheck(cone); }},
      "device_ok_btn"};
};

void registerHeightDeviceScene(Registry& registry) { registry.add<HeightDeviceScene>("シーン_高さ装置_392"); }

}  // namespace game2
