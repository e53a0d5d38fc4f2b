/*
 * Runs the register on the main place and the close-up of its display. The power card wakes it,
 * and from then on a scan looks at the selected item to choose what the display shows. The special
 * card brings up the marks, which lead to the close-up where the mark lock is solved; that uses up
 * the card and frees the paper. What the display shows after a scan is not saved.
 */
#include "engine/locks/cell_lock.h"
#include "games/game3/room1/room1.h"

namespace game3 {

/// The register. Once it has power its scanner reads tags and cards, and the special card brings up the mark lock.
class RegisterScene : public engine::SceneOf<Room1> {
 public:
  explicit RegisterScene(Clip& clip) : SceneOf(clip) {
    // On the way back the main display is put on the marks again, with the cells as the player
    // left them.
    zoomPlace("display", [this] { marks_.show(zoom_mc()); }).afterPrev([this] { viewRegisterMarkCheck(); });
    onMainClick("display_btn", [this] { moveDisplaySet(); });
    locked("regi_locked_btn");
    onMainClick("regi_power1_btn", [this] { registerPowerCheck(); });
    // Same as the first power button, except that a failed try is answered with the locked sound.
    onMainClick("regi_power2_btn", [this] {
      if (!registerPowerCheck()) parent_mc.soundPlaySet("se_lock01");
    });
    onMainClick("regi_scan_btn", [this] { registerScanCheck(); });
    onMainClick("paper_btn", [this] { itemTakeSet(Item::paper); });
  }

 private:
  static constexpr const char* kMarks = "mark#_btn";

  Clip& display_mc() const { return main_mc()["display_mc"]; }

  void viewMainPlaceCheck() override { stage_mc.viewRegisterCheck(main_mc()); }

  void viewRegisterNumberCheck(int tag) {
    display_mc().show("number");
    display_mc()["number_mc"].show(tag);
  }

  void viewRegisterMarkCheck() {
    display_mc().show("mark");
    engine::viewCellsCheck(display_mc()["mark_mc"], root_mc.mark_input_array, kMarks);
  }

  // The close-up opens only while the marks are showing, so a tag number or the frog on the
  // display leads nowhere.
  void moveDisplaySet() {
    if (display_mc().label() == "mark") systemZoomPlaceMoveSet("display");
  }

  bool registerPowerCheck() {
    return root_mc.itemUseCheck(Item::power_card, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  /// The number of the selected tag, or 0.
  int checkerScanTagNumber() const {
    return root_mc.checkerUsingItem(root_mc.checkerLastTag()) ? int(root_mc.tag_get_number) : 0;
  }

  void registerScanCheck() {
    if (root_mc.checkerUsingItem(Item::special_card)) {
      viewRegisterMarkCheck();
    } else if (root_mc.checkerUsingItem(Item::special_tag)) {
      display_mc().show("frog");
    } else if (const int tag = checkerScanTagNumber()) {
      viewRegisterNumberCheck(tag);
    } else {
      // With nothing readable selected, the display stays as it was and no scan sound is heard.
      return;
    }
    parent_mc.soundPlaySet("se_scan");
  }

  void displayClearCheck() {
    root_mc.itemUsedSet(Item::special_card);
    systemMainPlaceBackSet();
    // viewMainPlaceCheck in this scene redraws only the register, so the room's picture has to be
    // brought up to date here.
    stage_mc.viewRoomAllCheck();
  }

  engine::CellLock marks_{*this,
                          {root_mc.mark_pass_lock, root_mc.mark_pass_array, [this] { displayClearCheck(); }},
                          root_mc.mark_input_array,
                          {.up = kMarks, .picture = kMarks},
                          "mark_ok_btn"};
};

void registerRegisterScene(Registry& registry) { registry.add<RegisterScene>("シーン_レジ_471"); }

}  // namespace game3
