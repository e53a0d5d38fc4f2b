/*
 * Takes the candy, then the can settings, then gives the coin. Room2::viewCanDeviceCheck turns
 * that progress into a label, and this scene reads the label back to decide whether the lock is
 * shown.
 */
#include "engine/locks/cell_lock.h"
#include "games/game4/room2/room2.h"

namespace game4 {

/// The can device. The candy raises its curtain on five cans, which give a coin.
class CanScene : public engine::SceneOf<Room2> {
 public:
  explicit CanScene(Clip& clip) : SceneOf(clip) {
    onMainClick("device_candy_btn", [this] { deviceCandyCheck(); });
    onMainClick("coin_btn", [this] { itemTakeSet(Item::coin3); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewCanDeviceCheck(main_mc());
    // The label is tested after the draw above has set it. With the candy unused or the lock
    // solved it isn't "input", so the lock isn't shown.
    if (main_mc().label() == "input") cans_.show(main_mc());
  }

  void deviceCandyCheck() {
    root_mc.itemUseCheck(Item::candy, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  engine::CellLock cans_{
      *this,
      {root_mc.can_pass_lock, root_mc.can_pass_array, [this] { viewMainPlaceAllCheck(); }},
      root_mc.can_input_array,
      {.up = "can#_btn", .picture = "can#_btn", .stepped = [this](int) { stage_mc.viewRoomAllCheck(); }},
      "can_ok_btn"};
};

void registerCanScene(Registry& registry) { registry.add<CanScene>("シーン_缶装置_710"); }

}  // namespace game4
