/*
 * Takes three objects in the zoomed input place and gives the escape key in the frog place. The
 * slots write to coffin_input_array, which the zoom and the room both draw from. Solving the lock
 * leaves the zoom, and the main place then goes by coffin_pass_lock.
 */
#include "engine/locks/slot_lock.h"
#include "games/game4/room2/room2.h"

namespace game4 {

/// The coffin. The three objects open it, and the frog inside has the escape key.
class CoffinScene : public engine::SceneOf<Room2> {
 public:
  explicit CoffinScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("input", [this] { viewInputCheck(); });
    zoomPlace("frog", [this] { viewFrogCheck(); });
    locked("coffin_locked_btn");
    onZoomClick("escape_key_btn", [this] { itemEscapeKeyCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewCoffinCheck(main_mc()); }
  void viewFrogCheck() { viewStateCheck(zoom_mc(), root_mc.checkerGetItem(Item::escape_key), "empty"); }

  void viewInputCheck() {
    stage_mc.viewCoffinObjectCheck(zoom_mc());
    slots_.show(zoom_mc());
  }

  // Runs after a slot changes. The room is redrawn too, because its coffin shows the same objects
  // while it is locked.
  void viewInputAllCheck() {
    stage_mc.viewCoffinObjectCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void inputClearCheck() {
    systemMainPlaceBackSet();
    stage_mc.viewRoomAllCheck();
  }

  void itemEscapeKeyCheck() {
    // The key is taken before the redraw, because viewFrogCheck asks for it to choose the "empty"
    // picture.
    root_mc.itemGetSet(Item::escape_key);
    viewFrogCheck();
    stage_mc.viewRoomAllCheck();
  }

  engine::SlotLock slots_{*this,
                          {root_mc.coffin_pass_lock, root_mc.coffin_pass_array, [this] { inputClearCheck(); }},
                          root_mc.coffin_input_array,
                          {.slot = "obj#_btn",
                           .items = {Item::objects.begin(), Item::objects.end()},
                           .ok = "obj_ok_btn",
                           .changed = [this] { viewInputAllCheck(); }}};
};

void registerCoffinScene(Registry& registry) { registry.add<CoffinScene>("シーン_棺_696"); }

}  // namespace game4
