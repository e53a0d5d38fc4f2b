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
  void viewShelfOpenCheck() { main_mc().show(root_mc.checkerGetItem(Item::box_close) ? "empty" : "box"); }
  void viewBoxOpenCheck() { zoom_mc().show(root_mc.checkerGetItem(Item::coin1) ? "empty" : "coin"); }

  void viewBoxCloseCheck() {
    root_mc.keta4_pass_lock ? zoom_mc().show("unlock") : zoom_mc().show(1);
    stage_mc.viewBoxCoinCheck(zoom_mc()["coin_mc"]);
    stage_mc.viewRoomAllCheck();  // The wheels may have been turned.
  }

  void shelfOpenCheck() {
    if (root_mc.itemUseCheck(Item::key, "se_unlock01", [this] { stage_mc.viewRoomAllCheck(); })) return;
    if (!root_mc.checkerUsedItem(Item::key)) return parent_mc.soundPlaySet("se_lock01");
    viewShelfOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void shelfCloseCheck() {
    main_mc().show(1);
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

  engine::WheelLock wheels_{
      *this,
      {root_mc.keta4_pass_lock, root_mc.keta4_pass_array, [this] { systemZoomPlaceMoveSet("box"); }},
      root_mc.keta4_input_array};
};

void registerShelfScene(Registry& registry) { registry.add<ShelfScene>("シーン_棚_780"); }

}  // namespace game4
