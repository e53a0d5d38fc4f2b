/*
 * Runs the toggle grid that gives up the arm, and registers the scene together with the exit's
 * door clip. Solving the grid and taking the arm both end in a redraw of the zoom and of the room,
 * where the device is visible too.
 */
#include "engine/door_clip.h"
#include "engine/locks/cell_lock.h"
#include "games/game6/room2/room2.h"

namespace game6 {

/// The exit, and on it the toggle grid that holds the crane's arm.
class DoorScene : public engine::SceneOf<Room2> {
 public:
  explicit DoorScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewPanelDeviceCheck(); });
    onMainClick("door_btn", [this] { stage_mc.viewRoomAllCheck(); });  // The door clip may have taken the key.
    onZoomClick("arm_btn", [this] { itemArmCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewPanelDeviceCheck(main_mc()["device_mc"]); }

  void viewPanelDeviceCheck() {
    stage_mc.viewPanelDeviceCheck(zoom_mc());
    // The toggles are drawn only while the lock is shut; afterwards the prize view alone decides
    // what the clip shows.
    if (!root_mc.panel_pass_lock) grid_.show(zoom_mc());
  }

  void viewPanelDeviceAllCheck() {
    viewPanelDeviceCheck();
    stage_mc.viewRoomAllCheck();
  }

  void panelClearCheck() {
    // The grid can be solved without the written sheet ever having been made, so it is spent only
    // if the player has it.
    if (root_mc.checkerGetItem(Item::sheet2)) root_mc.itemUsedSet(Item::sheet2);
    viewPanelDeviceAllCheck();
  }

  void itemArmCheck() {
    root_mc.itemGetSet(Item::arm);
    viewPanelDeviceAllCheck();
  }

  // The same buttons are pressed and drawn, with each cell being 0 or 1.
  engine::CellLock grid_{*this,
                         {root_mc.panel_pass_lock, root_mc.panel_pass_array, [this] { panelClearCheck(); }},
                         root_mc.panel_input_array,
                         {.up = "p#_btn", .picture = "p#_btn", .look = engine::CellControls::Look::alpha},
                         "panel_ok_btn"};
};

void registerDoorScene(Registry& registry) {
  registry.add<DoorScene>("シーン_ドア_1068");
  registry.add<engine::DoorClip>("ドア01_1069", engine::DoorClip::Frames{.last = 69});
}

}  // namespace game6
