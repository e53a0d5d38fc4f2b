/*
 * Handles two separate prizes on one wall. Cutting the box free goes through the scissors' item
 * state, while opening and closing it merely changes the frame. The arrow device is solved in a
 * zoom place, and its result is drawn again in the main place and the room.
 */
#include "engine/locks/sequence_lock.h"
#include "games/game2/room2/room2.h"

namespace game2 {

/// The tied trash box with the stepladder, and the arrow device with the handle. The box is always found shut.
class TrashWallScene : public engine::SceneOf<Room2> {
 public:
  explicit TrashWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewDeviceCheck(); });
    locked("trash_locked_btn");
    locked("device_locked_btn");
    onMainClick("trash_cut_btn", [this] { trashCutCheck(); });
    onMainClick("trash_open_btn", [this] { trashOpenCheck(); });
    onMainClick("trash_close_btn", [this] { trashCloseCheck(); });
    onMainClick("stepladder_btn", [this] { itemStepladderCheck(); });
    onZoomClick("handle_btn", [this] { itemHandleCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    root_mc.viewTrashBoxCheck(main_mc());
    root_mc.viewArwDeviceCheck(main_mc()["device_mc"]);
  }

  // Draws the open box, with or without the stepladder. viewMainPlaceCheck draws it shut, so a
  // full redraw would close it.
  void viewTrashOpenCheck() { root_mc.viewPrizeCheck(main_mc(), true, Item::stepladder); }

  void viewDeviceCheck() {
    root_mc.viewArwDeviceCheck(zoom_mc());
    // The arrows belong to the unsolved device; once solved, its prize frame stands alone.
    if (!root_mc.arrow_pass_lock) arrows_.show(zoom_mc());
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    // The room's picture has the device too, so it must follow a solved lock or a taken handle.
    stage_mc.viewRoomAllCheck();
  }

  void trashCutCheck() {
    root_mc.itemFitCheck(Item::scissors, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  void trashOpenCheck() {
    viewTrashOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void trashCloseCheck() {
    root_mc.viewTrashBoxCheck(main_mc());
    parent_mc.soundPlaySet("se_open01");
  }

  void itemStepladderCheck() {
    root_mc.itemGetSet(Item::stepladder);
    // Redraws the open box rather than the main place, so that it stays open after the stepladder
    // is taken.
    viewTrashOpenCheck();
  }

  void itemHandleCheck() {
    root_mc.itemGetSet(Item::handle);
    viewDeviceAllCheck();
  }

  // The press names U and D are the letters used in arrow_pass_array, so the two must change
  // together.
  engine::PressLock arrows_{*this,
                            {root_mc.arrow_pass_lock, root_mc.arrow_pass_array, [this] { viewDeviceAllCheck(); }},
                            {"#_btn", {"U", "D"}}};
};

void registerTrashWallScene(Registry& registry) { registry.add<TrashWallScene>("シーン_左壁_278"); }

}  // namespace game2
