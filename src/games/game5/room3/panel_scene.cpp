/*
 * Runs the flag lock in the main view and, once it has passed, the locker door behind it. Whether
 * the door is open is not stored: the open and close clicks merely choose a picture.
 */
#include "engine/locks/panel_lock.h"
#include "games/game5/room3/room3.h"

namespace game5 {

/// The locker with the cookware, behind eight flags to be lit in order. It is always found shut.
class PanelScene : public engine::SceneOf<Room3> {
 public:
  explicit PanelScene(Clip& clip) : SceneOf(clip) {
    locked("device_locked_btn");
    onMainClick("device_open_btn", [this] { deviceOpenCheck(); });
    onMainClick("device_close_btn", [this] { deviceCloseCheck(); });
    onMainClick("cookware_btn", [this] { itemCookwareCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { viewDeviceCloseCheck(); }
  // Until the lock has passed, panels_ draws the main view itself.
  void viewDeviceCloseCheck() { root_mc.panel_pass_lock ? main_mc().show("unlock") : panels_.show(main_mc()); }
  void viewDeviceOpenCheck() { root_mc.viewPrizeCheck(main_mc(), true, Item::cookware); }

  void deviceOpenCheck() {
    viewDeviceOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void deviceCloseCheck() {
    viewDeviceCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  // Redraws with the open view, since viewMainPlaceCheck would shut the door.
  void itemCookwareCheck() {
    root_mc.itemGetSet(Item::cookware);
    viewDeviceOpenCheck();
  }

  // The order starts with flag 6 and ends with flag 5.
  engine::PanelLock panels_{*this,
                            {root_mc.panel_pass_lock, root_mc.panel_pass_array, [this] { viewMainPlaceAllCheck(); }}};
};

void registerPanelScene(Registry& registry) { registry.add<PanelScene>("シーン_パネル装置_936"); }

}  // namespace game5
