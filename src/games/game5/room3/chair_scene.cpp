/*
 * Takes the box from cut to opened to emptied. It has no state of its own: the scissors being used
 * means cut, their further state means opened, and holding or having had the case means empty.
 * Each click changes an item and then redraws.
 */
#include "engine/scene.h"
#include "games/game5/room3/room3.h"

namespace game5 {

/// The box on the chair: cut, opened, and looked into for the case.
class ChairScene : public engine::SceneOf<Room3> {
 public:
  explicit ChairScene(Clip& clip) : SceneOf(clip) {
    onMainClick("box_cut_btn", [this] { boxCutCheck(); });
    onMainClick("box_open_btn", [this] { boxOpenCheck(); });
    zoomPlace("box", [this] { viewBoxCheck(); });
    onZoomClick("case_btn", [this] { itemCaseCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewBoxCheck(main_mc()); }
  void viewBoxCheck() { viewStateCheck(zoom_mc(), stage_mc.checkerBoxCaseGet(), "empty"); }

  void boxCutCheck() {
    root_mc.itemUseCheck(Item::scissors, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  void boxOpenCheck() {
    root_mc.itemFurtherSet(Item::scissors, "se_open02", [this] { viewMainPlaceAllCheck(); });
  }

  // The room's small box also tells "case" from "empty", so it is refreshed along with the zoom.
  void itemCaseCheck() {
    root_mc.itemGetSet(Item::case_close);
    viewBoxCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerChairScene(Registry& registry) { registry.add<ChairScene>("シーン_椅子_952"); }

}  // namespace game5
