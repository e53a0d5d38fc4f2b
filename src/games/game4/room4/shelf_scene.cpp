/*
 * Opens the cupboard with the key and the money box with its digit wheels, and gives the box and
 * the coin. Whether either is open is not stored: the open pictures are drawn by the click
 * handlers, and entering a place draws the shut ones. The key and the wheel lock do keep their
 * progress, so they are solved once.
 */
#include "engine/locks/cell_lock.h"
#include "games/game4/room4/room4.h"

namespace game4 {

/// The cupboard that the key unlocks, and on it the money box with four digit wheels. Both are always found shut.
class ShelfScene : public engine::SceneOf<Room4> {
 public:
  explicit ShelfScene(Clip& clip) : SceneOf(clip) {
    onMainClick("shelf_open_btn", [this] { shelfOpenCheck(); });
    onMainClick("shelf_close_btn", [this] { shelfCloseCheck(); });
    onMainClick("box_get_btn", [this] { itemBoxCheck(); });
    zoomPlace("box", [this] { viewBoxCloseCheck(); });
    zoomPlace("input", [this] { wheels_.show(zoom_mc()); }).prevLeadsTo("box");
    onZoomClick("box_open_btn", [this] { boxOpenCheck(); });
    onZoomClick("box_close_btn", [this] { boxCloseCheck(); });
    onZoomClick("coin_btn", [this] { itemCoinCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewBoxCoinCheck(main_mc()["coin_mc"]); }
  // True stands in for a lock flag, because this is called just when the cupboard is open.
  void viewShelfOpenCheck() { root_mc.viewPrizeCheck(main_mc(), true, Item::box_close, "box"); }
  void viewBoxOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::coin1, "coin"); }

  void viewBoxCloseCheck() {
    viewStateCheck(zoom_mc(), root_mc.keta4_pass_lock, "unlock");
    stage_mc.viewBoxCoinCheck(zoom_mc()["coin_mc"]);
    stage_mc.viewRoomAllCheck();  // The wheels may have been turned.
  }

  void shelfOpenCheck() {
    // A refused key ends the click here, with no open picture and no opening sound.
    if (!root_mc.itemUnlockCheck(Item::key, [this] { stage_mc.viewRoomAllCheck(); })) return;
    viewShelfOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void shelfCloseCheck() {
    main_mc().show(1);
    // The coin in the shut picture has to be set again, as it may have been taken from the box.
    viewMainPlaceCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemBoxCheck() {
    root_mc.itemGetSet(Item::box_close);
    viewShelfOpenCheck();
  }

  void boxOpenCheck() {
    viewBoxOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void boxCloseCheck() {
    viewBoxCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemCoinCheck() {
    root_mc.itemGetSet(Item::coin1);
    viewBoxOpenCheck();
    stage_mc.viewRoomAllCheck();
  }

  // Solving the wheels moves to the box place, whose draw then finds keta4_pass_lock and shows
  // "unlock".
  engine::WheelLock wheels_{
      *this,
      {root_mc.keta4_pass_lock, root_mc.keta4_pass_array, [this] { systemZoomPlaceMoveSet("box"); }},
      root_mc.keta4_input_array};
};

void registerShelfScene(Registry& registry) { registry.add<ShelfScene>("シーン_棚_780"); }

}  // namespace game4
