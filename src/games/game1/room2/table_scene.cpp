#include "engine/scene.h"
#include "games/game1/room2/room2.h"

namespace game1 {

/// The menu card, tied shut until the knife cuts its string.
class TableScene : public engine::SceneOf<Room2> {
 public:
  explicit TableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("menu", [this] { viewMenuCloseCheck(); });
    onZoomClick("menu_cut_btn", [this] { menuCutCheck(); });
    onZoomClick("menu_open_btn", [this] { menuOpenCheck(); });
    onZoomClick("menu_close_btn", [this] { menuCloseCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewMenuCheck(main_mc()["menu_mc"]); }
  void viewMenuCloseCheck() { stage_mc.viewMenuCheck(zoom_mc()); }
  void viewMenuOpenCheck() { zoom_mc().show("hint"); }

  // The knife stays held, and selected, while the lemon is still to be cut.
  void menuCutCheck() {
    if (!root_mc.checkerUsingItem(Item::knife)) return;
    root_mc.menu_cut_flag = true;
    root_mc.itemKnifeUsedCheck();
    viewMenuCloseCheck();
    stage_mc.viewRoomAllCheck();
    parent_mc.soundPlaySet("se_object01");
    root_mc.refreshDataCheck();
  }

  void menuOpenCheck() {
    viewMenuOpenCheck();
    parent_mc.soundPlaySet("se_open02");
  }

  void menuCloseCheck() {
    viewMenuCloseCheck();
    parent_mc.soundPlaySet("se_book01");
  }
};

void registerTableScene(Registry& registry) { registry.add<TableScene>("シーン_テーブル_124"); }

}  // namespace game1
