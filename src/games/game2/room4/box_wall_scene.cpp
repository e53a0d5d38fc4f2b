/*
 * Guards the screwdriver with the wheels of the "input" place, which leads back to "box". Solving
 * the lock is saved, but an open lid is not: it lasts as long as the zoom clip's frame, and
 * entering "box" draws it shut again.
 */
#include "engine/locks/cell_lock.h"
#include "games/game2/room4/room4.h"

namespace game2 {

/// The poster, and the box with the screwdriver behind three digit wheels. The box is always found shut.
class BoxWallScene : public engine::SceneOf<Room4> {
 public:
  explicit BoxWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("poster");
    // The room's small box shows the same digits, so it is redrawn after leaving this place.
    zoomPlace("box", [this] { viewBoxCloseCheck(); }).afterPrev([this] { stage_mc.viewRoomAllCheck(); });
    zoomPlace("input", [this] { wheels_.show(zoom_mc()); }).prevLeadsTo("box");
    locked("box_locked_btn");
    onZoomClick("box_open_btn", [this] { boxOpenCheck(); });
    onZoomClick("box_close_btn", [this] { boxCloseCheck(); });
    onZoomClick("screwdriver_btn", [this] { itemScrewdriverCheck(); });
  }

 private:
  void viewBoxCloseCheck() { stage_mc.viewBoxCheck(zoom_mc()); }
  // Passes true because the lid is opened from the unlocked box, where no further lock applies.
  void viewBoxOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::screwdriver); }

  void inputKeta3ClearCheck() {
    systemZoomPlaceMoveSet("box");
    // Uses the glasses up if the show case's digit lock was solved before this one.
    root_mc.itemGlassesUsedCheck();
  }

  void boxOpenCheck() {
    viewBoxOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void boxCloseCheck() {
    viewBoxCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemScrewdriverCheck() {
    root_mc.itemGetSet(Item::screwdriver);
    // Keeps the lid open after the screwdriver is taken; viewBoxCloseCheck would shut it.
    viewBoxOpenCheck();
  }

  engine::WheelLock wheels_{*this,
                            {root_mc.keta3_pass_lock, root_mc.keta3_pass_array, [this] { inputKeta3ClearCheck(); }},
                            root_mc.keta3_input_array};
};

void registerBoxWallScene(Registry& registry) { registry.add<BoxWallScene>("シーン_左壁_386"); }

}  // namespace game2
