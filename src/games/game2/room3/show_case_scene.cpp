/*
 * Takes the case through its stages: the wheels unlock it, a press opens it, then the letter can
 * be taken and the tubs filled. Each stage is stored in the play object before anything is
 * redrawn, because the views read it from there. The room's picture shows the case as well, so the
 * steps redraw it too.
 */
#include "engine/locks/cell_lock.h"
#include "games/game2/room3/room3.h"

namespace game2 {

/// The show case: five digit wheels, and inside a letter and twelve tubs to fill, seen four at a time.
class ShowCaseScene : public engine::SceneOf<Room3> {
 public:
  explicit ShowCaseScene(Clip& clip) : SceneOf(clip) {
    // Wheels may have been turned without solving the lock, so the room's copy of the digits is
    // redrawn on the way back.
    zoomPlace("input", [this] { wheels_.show(zoom_mc()); }).afterPrev([this] { stage_mc.viewRoomAllCheck(); });
    zoomPlace("left", [this] { viewIceLeftCheck(); });
    // The twelve tubs are split over three places: 1 to 4, 5 to 8 and 9 to 12.
    zoomPlace("center", [this] { root_mc.viewShowCaseIceScoopRangeCheck(zoom_mc(), 5, 8); });
    zoomPlace("right", [this] { root_mc.viewShowCaseIceScoopRangeCheck(zoom_mc(), 9, 12); });
    locked("case_locked_btn");
    onMainClick("case_open_btn", [this] { caseOpenCheck(); });
    onZoomClick("parts_btn", [this] { itemPartsCheck(); });
    for (int tub = 1; tub <= Play::kTubs; ++tub)
      onZoomClick(nameOf("ice#_btn", tub), [this, tub] { iceScoopCheck(tub); });
  }

 private:
  void viewMainPlaceCheck() override {
    root_mc.viewShowCaseAllCheck(main_mc());
    // The main place also contains the back bar's mirror, with the things it reflects from other
    // rooms.
    stage_mc.viewBarMirrorCheck(main_mc());
  }

  void viewIceLeftCheck() {
    root_mc.viewShowCaseIceScoopRangeCheck(zoom_mc(), 1, 4);
    root_mc.viewShowCasePartsCheck(zoom_mc()["parts_mc"]);
  }

  bool checkerScoopUsed() const {
    for (int tub = 1; tub <= Play::kTubs; ++tub) {
      if (root_mc.ice_scoop_array[tub] == 0) return false;
    }
    return true;
  }

  void inputKeta5ClearCheck() {
    systemMainPlaceBackSet();
    stage_mc.viewRoomAllCheck();
    // This may be the second of the two digit locks, in which case the glasses are used up.
    root_mc.itemGlassesUsedCheck();
  }

  void caseOpenCheck() {
    // Set before the redraw, since the case's frame is chosen from this flag.
    root_mc.showcase_open_flag = true;
    viewMainPlaceAllCheck();
    parent_mc.soundPlaySet("se_fridge_open");
    root_mc.refreshDataCheck();
  }

  void itemPartsCheck() {
    root_mc.itemGetSet(Item::parts_E);
    viewIceLeftCheck();
    stage_mc.viewRoomAllCheck();
  }

  /// The scoop stays selected until the last tub.
  void iceScoopCheck(int tub) {
    // Ignores the press unless the scoop is selected and the tub is still empty, so no tub is
    // filled twice.
    if (!root_mc.checkerUsingItem(Item::scoop) || root_mc.ice_scoop_array[tub] != 0) return;
    root_mc.ice_scoop_array.set(tub, 1);
    root_mc.viewShowCaseIceScoopRangeCheck(zoom_mc(), tub, tub);
    stage_mc.viewRoomAllCheck();
    // Must follow the set above: with tubs 1 to 11 filled, pressing 12 completes the row and the
    // scoop is used up at once.
    if (checkerScoopUsed()) root_mc.itemUsedSet(Item::scoop);
    parent_mc.soundPlaySet("se_open02");
    root_mc.refreshDataCheck();
  }

  engine::WheelLock wheels_{*this,
                            {root_mc.keta5_pass_lock, root_mc.keta5_pass_array, [this] { inputKeta5ClearCheck(); }},
                            root_mc.keta5_input_array};
};

void registerShowCaseScene(Registry& registry) { registry.add<ShowCaseScene>("シーン_ケース_329"); }

}  // namespace game2
