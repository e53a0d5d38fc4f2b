/*
 * Opens the sliding door in two steps and hands out the rolling pin behind it. Fitting the handle
 * marks it used, and sliding the door moves it on to further; the shelf drawing in the room object
 * reads both, so the main view, the zooms and the room agree.
 */
#include "engine/scene.h"
#include "games/game6/room3/room3.h"

namespace game6 {

/// The branched stand, and the door that slides away from the rolling pin once it has its handle.
class LeftShelfScene : public engine::SceneOf<Room3> {
 public:
  explicit LeftShelfScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("upper", [this] { stage_mc.viewShelfCheck(zoom_mc()); });
    zoomPlace("stand");
    zoomPlace("lower", [this] { viewLowerCheck(); });
    locked("shelf_locked_btn");
    onZoomClick("shelf_handle_btn", [this] { shelfHandleCheck(); });
    onZoomClick("shelf_open_btn", [this] { shelfOpenCheck(); });
    onZoomClick("rolling_pin_btn", [this] { itemRollingPinCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewShelfCheck(main_mc()); }
  void viewLowerCheck() { stage_mc.viewRollingPinCheck(zoom_mc()["rolling_pin_mc"]); }

  void shelfHandleCheck() {
    root_mc.itemUseCheck(Item::handle, "se_object01", [this] {
      stage_mc.viewShelfCheck(zoom_mc());
      stage_mc.viewRoomAllCheck();
    });
  }

  void shelfOpenCheck() {
    root_mc.itemFurtherSet(Item::handle, "se_slide01", [this] {
      // The scene returns to its main place before the room is redrawn, so the zoom of the shut
      // door is not left standing.
      systemMainPlaceBackSet();
      stage_mc.viewRoomAllCheck();
    });
  }

  // The pin shows in the lower zoom and through the open door in the room, so both are redrawn.
  void itemRollingPinCheck() {
    root_mc.itemGetSet(Item::rolling_pin);
    viewLowerCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerLeftShelfScene(Registry& registry) { registry.add<LeftShelfScene>("シーン_棚左_1102"); }

}  // namespace game6
