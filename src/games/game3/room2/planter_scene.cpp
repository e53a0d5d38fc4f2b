/*
 * Runs the stand and the bug house. The press lock sets device_pass_lock, and the bug house is
 * then redrawn from that flag and the state of battery2.
 */
#include "engine/locks/sequence_lock.h"
#include "games/game3/room2/room2.h"

namespace game3 {

/// A stand, and the bug house: six presses of its three buttons free a battery.
class PlanterScene : public engine::SceneOf<Room2> {
 public:
  explicit PlanterScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("stand");
    zoomPlace("device", [this] { viewDeviceCheck(); });
    locked("device_locked_btn");
    onZoomClick("battery_btn", [this] { itemBatteryCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewDeviceCheck(main_mc()["device_mc"]); }

  void viewDeviceCheck() {
    stage_mc.viewDeviceCheck(zoom_mc());
    // The buttons are set up only while the lock is unsolved; afterwards the picture belongs to
    // the battery.
    if (!root_mc.device_pass_lock) presses_.show(zoom_mc());
  }

  // Refreshes the room as well as the close-up, because viewMainPlaceCheck here does not do it.
  void viewDeviceAllCheck() {
    viewDeviceCheck();
    stage_mc.viewRoomAllCheck();
  }

  void itemBatteryCheck() {
    root_mc.itemGetSet(Item::battery2);
    viewDeviceAllCheck();
  }

  // The buttons stand for 1, 2 and 3, and the answer is the run 3, 1, 2, 2, 3, 1.
  engine::PressLock presses_{*this,
                             {root_mc.device_pass_lock, root_mc.device_pass_array, [this] { viewDeviceAllCheck(); }},
                             {"d#_btn", {"1", "2", "3"}}};
};

void registerPlanterScene(Registry& registry) { registry.add<PlanterScene>("シーン_中央_553"); }

}  // namespace game3
