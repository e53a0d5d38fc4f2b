/*
 * Runs three places of the passage that share no state: the safe with its marks, the crane with
 * its coin slot, and the counter behind the wagon. The crane goes through fixed steps, each
 * opening the next: the arm is fitted, the coin inserted, the movement played, and the bell taken.
 * Clicks change item states in `root_mc`, and the views then pick their frames from those.
 */
#include "engine/locks/cell_lock.h"
#include "engine/prop.h"
#include "games/game6/room4/room4.h"

namespace game6 {

/// The safe with the handle, which is always found shut; the crane with the bell; and the counter with the cupcake.
class PassageScene : public engine::SceneOf<Room4> {
 public:
  explicit PassageScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewDeviceCloseCheck(); });
    onZoomClick("device_open_btn", [this] { deviceOpenCheck(); });
    onZoomClick("device_close_btn", [this] { deviceCloseCheck(); });
    onZoomClick("handle_btn", [this] { itemHandleCheck(); });

    zoomPlace("crane", [this] { viewCraneCheck(); });
    zoomPlace("coin", [this] { viewCraneCheck(); }).prevLeadsTo("crane");
    locked("coin_locked_btn");
    onZoomClick("crane_arm_btn", [this] { craneItemCheck(Item::arm, "se_object01"); });
    onZoomClick("coin_insert_btn", [this] { craneItemCheck(Item::coin, "se_coin01"); });
    onZoomClick("crane_move_btn", [this] { craneMoveBtnClick(); });
    onZoomClick("bell_btn", [this] { itemBellCheck(); });

    zoomPlace("counter", [this] { viewCounterCheck(); });
    onZoomClick("cupcake_btn", [this] { itemCupcakeCheck(); });
  }

  // Public, like `craneMoveFinishSet`, because `registerPassageScene` names both from outside the
  // class.
  void craneUpSoundSet() { parent_mc.soundPlaySet("se_crane02"); }

  // The coin becomes further only here, at the end of the movement. `viewCraneCheck` waits for
  // that state before it offers the bell.
  void craneMoveFinishSet() {
    propFinishSet();
    root_mc.itemFurtherSet(Item::coin, {}, [this] { viewCraneAllCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewCraneCheck(main_mc()["crane_mc"]);
    stage_mc.viewCupcakeCheck(main_mc()["cupcake_mc"]);
    stage_mc.viewSafeCheck(main_mc()["safe_mc"]);
    root_mc.viewWagonCheck(main_mc()["wagon_mc"]);
  }

  // The safe

  void viewDeviceCloseCheck() {
    // An unlocked safe skips the marks, as its frame is chosen by the lock alone.
    if (root_mc.mark_pass_lock) return zoom_mc().show("unlock");
    zoom_mc().show(1);
    marks_.show(zoom_mc());
  }

  void viewDeviceAllCheck() {
    viewDeviceCloseCheck();
    stage_mc.viewRoomAllCheck();
  }

  // That the door stands open is stored nowhere, so entering the zoom again draws it shut, though
  // still unlocked.
  void viewDeviceOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::handle); }

  void deviceOpenCheck() {
    viewDeviceOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void deviceCloseCheck() {
    viewDeviceCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  // The room's view of the safe does not include the handle, so only the zoom is redrawn.
  void itemHandleCheck() {
    root_mc.itemGetSet(Item::handle);
    viewDeviceOpenCheck();
  }

  // The crane, and its coin slot, which has the same frames

  void viewCraneCheck() { stage_mc.viewCraneCheck(zoom_mc()); }

  void viewCraneAllCheck() {
    viewCraneCheck();
    stage_mc.viewRoomAllCheck();
  }

  void craneItemCheck(ItemKey key, std::string_view sound) {
    root_mc.itemUseCheck(key, sound, [this] { viewCraneAllCheck(); });
  }

  // Starts the animation and changes no item; progress waits for the cue at its end.
  void craneMoveBtnClick() {
    propStartSet(zoom_mc(), "move");
    parent_mc.soundPlaySet("se_crane01");
  }

  void itemBellCheck() {
    root_mc.itemGetSet(Item::bell);
    viewCraneAllCheck();
  }

  // The counter

  void viewCounterCheck() {
    // The zoom itself plays the part of the wagon clip, so it needs the wagon's frames and its
    // `ribbon_mc` and `sheet_mc`.
    root_mc.viewWagonCheck(zoom_mc());
    stage_mc.viewCupcakeCheck(zoom_mc()["cupcake_mc"]);
  }

  void itemCupcakeCheck() {
    root_mc.itemGetSet(Item::cupcake);
    viewCounterCheck();
    stage_mc.viewRoomAllCheck();
  }

  // Each step redraws the room too, because the safe seen from further off shows the same four
  // marks.
  engine::CellLock marks_{
      *this,
      {root_mc.mark_pass_lock, root_mc.mark_pass_array, [this] { viewDeviceAllCheck(); }},
      root_mc.mark_input_array,
      {.up = "mark#_btn", .picture = "mark#_btn", .stepped = [this](int) { stage_mc.viewRoomAllCheck(); }},
      "mark_ok_btn"};
};

void registerPassageScene(Registry& registry) {
  using Crane = engine::Prop<PassageScene>;
  registry.add<PassageScene>("シーン_通路_1132");
  // The cue at frame 74 only plays a sound and lets the clip run on to frame 103, where the
  // movement is recorded.
  registry.add<Crane>("通路03_クレーン_1143",
                      Crane::Cues{{.frame = 74, .call = &PassageScene::craneUpSoundSet, .stops = false},
                                  {.frame = 103, .call = &PassageScene::craneMoveFinishSet}});
}

}  // namespace game6
