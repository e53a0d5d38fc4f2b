/*
 * Draws the jam in the main view and in the zoom from one item state, and lets a click in the zoom
 * pick it up. The item is recorded first, because both redraws that follow read its state.
 */
#include "engine/scene.h"
#include "games/game5/room1/room1.h"

namespace game5 {

/// The table with the strawberry jam and the menu card.
class MenuTableScene : public engine::SceneOf<Room1> {
 public:
  explicit MenuTableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("hint");
    zoomPlace("jam", [this] { viewJamCheck(); });
    onZoomClick("jam_btn", [this] { itemJamCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewTableJamCheck(main_mc()["jam_mc"]); }
  void viewJamCheck() { stage_mc.viewTableJamCheck(zoom_mc()["jam_mc"]); }

  void itemJamCheck() {
    root_mc.itemGetSet(Item::jam1);
    viewJamCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerMenuTableScene(Registry& registry) { registry.add<MenuTableScene>("シーン_テーブル_881"); }

}  // namespace game5
