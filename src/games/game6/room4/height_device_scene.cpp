#include "engine/locks/cell_lock.h"
#include "games/game6/room4/room4.h"

namespace game6 {

/// Five cakes that sink a tier at a tap, and at the right heights free the coin. One of them has to be brought first.
class HeightDeviceScene : public engine::SceneOf<Room4> {
 public:
  explicit HeightDeviceScene(Clip& clip) : SceneOf(clip) {
    onMainClick("device_stickcake_btn", [this] { deviceStickcakeCheck(); });
    onMainClick("coin_btn", [this] { itemTakeSet(Item::coin); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewHeightDeviceCheck(main_mc());
    if (main_mc().label() == "input") cakes_.show(main_mc());
  }

  void deviceStickcakeCheck() {
    root_mc.itemUseCheck(Item::stickcake, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  void deviceCakeStepCheck(int cake) {
    stage_mc.viewRoomAllCheck();
    if (root_mc.height_input_array[cake] == Play::HEIGHT_MAX) parent_mc.soundPlaySet("se_button01");
  }

  engine::CellLock cakes_{
      *this,
      {root_mc.height_pass_lock, root_mc.height_pass_array, [this] { viewMainPlaceAllCheck(); }},
      root_mc.height_input_array,
      {.down = "cake#_btn", .picture = "cake#_mc", .stepped = [this](int cake) { deviceCakeStepCheck(cake); }},
      "device_ok_btn"};
};

void registerHeightDeviceScene(Registry& registry) { registry.add<HeightDeviceScene>("シーン_高さ装置_1124"); }

}  // namespace game6
