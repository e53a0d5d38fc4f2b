/*
 * Runs the plate lock, whose four values go from 1 to 4 and have to read 3,2,4,4. Room1 draws the
 * device, and this scene adds the lock's own display.
 */
#include "engine/locks/cell_lock.h"
#include "games/game5/room1/room1.h"

namespace game5 {

/// Four plates to turn, over a drawer with the screwdriver.
class TurnScene : public engine::SceneOf<Room1> {
 public:
  explicit TurnScene(Clip& clip) : SceneOf(clip) {
    onMainClick("screwdriver_btn", [this] { itemTakeSet(Item::screwdriver); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewTurnDeviceCheck(main_mc());
    dials_.show(main_mc());
  }

  // Room1 draws the same cells under the same d#_mc names, so rename them in both places.
  engine::CellLock dials_{*this,
                          {root_mc.turn_pass_lock, root_mc.turn_pass_array, [this] { viewMainPlaceAllCheck(); }},
                          root_mc.turn_input_array,
                          {.up = "d#_btn", .picture = "d#_mc"},
                          "device_ok_btn"};
};

void registerTurnScene(Registry& registry) { registry.add<TurnScene>("シーン_回転装置_874"); }

}  // namespace game5
