/*
 * Leads from the shutter to the escape key. The handle is fitted and then turned, which reveals
 * the frog; letters placed in the "input" place open his box, and the scene moves back to "frog"
 * to show the result. Drawing is left to the room's methods, so the room and the scene agree.
 */
#include "engine/locks/slot_lock.h"
#include "games/game2/room3/room3.h"

namespace game2 {

/// The shutter that takes the handle, and behind it the frog with the spoon and the escape key's four letter slots.
class SmallWindowScene : public engine::SceneOf<Room3> {
 public:
  explicit SmallWindowScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("frog", [this] { viewFrogCheck(); });
    zoomPlace("input", [this] { viewInputCheck(); }).prevLeadsTo("frog");
    locked("window_locked_btn");
    locked("frog_locked_btn");
    onMainClick("window_handle_btn", [this] { windowHandleCheck(); });
    onMainClick("window_open_btn", [this] { windowOpenCheck(); });
    onZoomClick("hint_open_btn", [this] { zoom_mc().show("hint"); });
    // The hint is just a frame of the zoom clip, so drawing the frog again closes it.
    onZoomClick("hint_close_btn", [this] { viewFrogCheck(); });
    onZoomClick("spoon_btn", [this] { itemFromFrogCheck(Item::spoon); });
    onZoomClick("escape_key_btn", [this] { itemFromFrogCheck(Item::escape_key); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewWindowCheck(main_mc());
    // The slots are drawn once the window is open; until then the shutter is shown.
    if (root_mc.checkerWindowOpen()) stage_mc.viewFrogPartsCheck(main_mc());
  }

  void viewFrogCheck() {
    stage_mc.viewFrogCheck(zoom_mc());
    stage_mc.viewFrogPartsCheck(zoom_mc());
  }

  void viewInputCheck() {
    stage_mc.viewFrogPartsCheck(zoom_mc());
    slots_.show(zoom_mc());
  }

  void windowHandleCheck() {
    // First stage: fitting the handle unlocks the shutter but does not open it.
    root_mc.itemFitCheck(Item::handle, "se_unlock01", [this] { viewMainPlaceAllCheck(); });
  }

  void windowOpenCheck() {
    // Second stage: further use of the fitted handle is what checkerWindowOpen looks for.
    root_mc.itemFurtherSet(Item::handle, "se_door01", [this] { viewMainPlaceAllCheck(); });
  }

  void itemFromFrogCheck(ItemKey key) {
    root_mc.itemGetSet(key);
    // The item is taken first, so both redraws below find it gone.
    viewFrogCheck();
    stage_mc.viewRoomAllCheck();
  }

  void inputClearCheck() {
    systemZoomPlaceMoveSet("frog");
    stage_mc.viewRoomAllCheck();
  }

  // The items stand in the order N, O, E, P, like entries 1 to 4 of the texts in frog_input_array.
  // Keep both lists in step, or a placed letter would not match the answer E, P, N, O.
  engine::SlotLock slots_{*this,
                          {root_mc.frog_pass_lock, root_mc.frog_pass_array, [this] { inputClearCheck(); }},
                          root_mc.frog_input_array,
                          {.slot = "parts#_btn",
                           .items = {Item::parts_N, Item::parts_O, Item::parts_E, Item::parts_P},
                           .changed = [this] { stage_mc.viewFrogPartsCheck(zoom_mc()); }}};
};

void registerSmallWindowScene(Registry& registry) { registry.add<SmallWindowScene>("シーン_小窓_311"); }

}  // namespace game2
