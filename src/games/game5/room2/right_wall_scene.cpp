/*
 * Runs the puzzles on the right wall of Room2 as a set of zooms. Clicks change items, locks or the
 * cooking step in the play, and the view methods then redraw from that state, so nothing about
 * progress is kept in the scene itself. The jam dresser and the fridge hand their input to jams_
 * and fridge_, which call back into the view methods here. Where a small clip in the room shows
 * the same thing, the room is refreshed as well.
 */
#include "engine/fridge.h"
#include "engine/locks/slot_lock.h"
#include "games/game5/room2/room2.h"

namespace game5 {

/// The wall with the shutter and the jam dresser, and the kitchen behind it: shelf, fridge and griddle. The fridge is
/// always found shut, and each picture of the griddle offers only the next step.
class RightWallScene : public engine::SceneOf<Room2> {
 public:
  explicit RightWallScene(Clip& clip) : SceneOf(clip) {
    locked("door_locked_btn");

    zoomPlace("shutter", [this] { viewShutterDeviceCheck(); });
    zoomPlace("slot").prevLeadsTo("shutter");
    locked("shutter_locked_btn");
    onZoomClick("slot_card_btn", [this] { slotCardKeyCheck(); });
    onZoomClick("shutter_open_btn", [this] { shutterOpenCheck(); });

    zoomPlace("device", [this] { viewJamDeviceCheck(); });
    onZoomClick("dart_btn", [this] { itemDartCheck(); });

    zoomPlace("kitchen", [this] { viewKitchenCheck(); });
    zoomPlace("shelf", [this] { viewShelfCheck(); }).prevLeadsTo("kitchen");
    onZoomClick("scissors_btn", [this] { itemScissorsCheck(); });

    onZoomClick("jam_btn", [this] { itemColdCheck(Item::jam2); });
    onZoomClick("material_btn", [this] { itemColdCheck(Item::material); });

    zoomPlace("cooking", [this] { viewCookingCheck(); }).prevLeadsTo("kitchen");
    onZoomClick("cooking_material_btn", [this] { cookingItemCheck(Item::material); });
    onZoomClick("cooking_cookware_btn", [this] { cookingItemCheck(Item::cookware); });
    // The lambda copies step, since the loop variable is gone by the time a button is clicked.
    for (int step = 1; step <= Play::kCookingSteps; ++step) {
      onZoomClick(nameOf("cooking_step#_btn", step), [this, step] { cookingStepCheck(step); });
    }
    onZoomClick("crepe_btn", [this] { itemCrepeCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewShutterCheck(main_mc());
    stage_mc.viewJamDeviceCheck(main_mc()["device_mc"]);
  }

  // The shutter

  void viewShutterDeviceCheck() { stage_mc.viewShutterCheck(zoom_mc()); }

  // The card key carries both stages of the shutter: its use here unlocks it, and shutterOpenCheck
  // moves the same item further to open it. Room2 reads the two stages back as "unlock" and
  // "open".
  void slotCardKeyCheck() {
    root_mc.itemUseCheck(Item::card_key, "se_unlock01", [this] {
      systemZoomPlaceMoveSet("shutter");
      stage_mc.viewRoomAllCheck();
    });
  }

  void shutterOpenCheck() {
    root_mc.itemFurtherSet(Item::card_key, "se_shutter", [this] {
      viewShutterDeviceCheck();
      stage_mc.viewRoomAllCheck();
    });
  }

  // The jam dresser

  void viewJamDeviceCheck() {
    stage_mc.viewJamDeviceCheck(zoom_mc());
    jams_.show(zoom_mc());
  }

  // Serves both callbacks of jams_ as well as the dart. Unlike viewJamDeviceCheck, it leaves out
  // jams_.show.
  void viewJamDeviceAllCheck() {
    stage_mc.viewJamDeviceCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void itemDartCheck() {
    root_mc.itemGetSet(Item::dart1);
    viewJamDeviceAllCheck();
  }

  // The kitchen and its shelf

  void viewKitchenCheck() {
    // The shelf's method works on whichever zoom is current, so the kitchen and the shelf both
    // need a scissors_mc clip.
    viewShelfCheck();
    stage_mc.viewCookingCheck(zoom_mc()["cooking_mc"]);
    zoom_mc()["unlocked_mc"].setVisible(root_mc.keta4_pass_lock);
  }

  void viewShelfCheck() { root_mc.viewKitchenScissorsCheck(zoom_mc()["scissors_mc"]); }

  // Room2 has no state clip for the scissors, so redrawing the zoom is enough here.
  void itemScissorsCheck() {
    root_mc.itemGetSet(Item::scissors);
    viewShelfCheck();
  }

  // The fridge

  void viewColdCheck(stage::Frame door) {
    zoom_mc().show(door);
    stage_mc.viewColdJamCheck(zoom_mc()["jam_mc"]);
    stage_mc.viewColdMaterialCheck(zoom_mc()["material_mc"]);
  }

  // Chooses between the two shut doors only. The open door is reached through viewColdOpenCheck
  // and is not stored anywhere.
  void viewColdCloseCheck() { root_mc.keta4_pass_lock ? viewColdCheck("unlock") : viewColdCheck(1); }
  void viewColdOpenCheck() { viewColdCheck("open"); }

  // Redraws with the door open, so that taking one item does not shut the fridge on the other.
  void itemColdCheck(ItemKey key) {
    root_mc.itemGetSet(key);
    viewColdOpenCheck();
  }

  // The griddle

  void viewCookingCheck() { stage_mc.viewCookingCheck(zoom_mc()); }

  void cookingItemCheck(ItemKey key) {
    root_mc.itemUseCheck(key, "se_object01", [this] { viewCookingCheck(); });
  }

  // The step is stored as the button gives it, without comparing it to the last one. The order
  // rests on the pictures, so a picture must not offer any button but the next.
  void cookingStepCheck(int step) {
    static constexpr std::array<std::string_view, Play::kCookingSteps> kSounds = {
        "se_open02",        "se_open02", "se_cooking_move",  "se_cooking_whip",
        "se_cooking_sauce", "se_open02", "se_cooking_finish"};
    root_mc.cooking_step_number = step;
    viewCookingCheck();
    root_mc.refreshDataCheck();
    // Steps count from 1 and the sounds from 0: step 3 plays kSounds.at(2), "se_cooking_move".
    parent_mc.soundPlaySet(kSounds.at(step - 1));
  }

  void itemCrepeCheck() {
    root_mc.itemGetSet(Item::crepe);
    viewCookingCheck();
  }

  // The array keeps a stand for each jam, not a jam for each stand. The answer 4,2 therefore means
  // jam1 on stand 4 and jam2 on stand 2.
  engine::SlotLock jams_{*this,
                         {root_mc.jam_pass_lock, root_mc.jam_pass_array, [this] { viewJamDeviceAllCheck(); }},
                         root_mc.jam_set_array,
                         {.slot = "s#_btn",
                          .items = {Item::jam1, Item::jam2},
                          .kept = engine::SlotControls::Kept::per_item,
                          .ok = "device_ok_btn",
                          .placed_sound = "se_open02",
                          .changed = [this] { viewJamDeviceAllCheck(); }}};
  engine::Fridge fridge_{*this,
                         root_mc.keta4_pass_lock,
                         root_mc.keta4_pass_array,
                         root_mc.keta4_input_array,
                         {[this] { viewColdCloseCheck(); }, [this] { viewColdOpenCheck(); }},
                         "kitchen"};
};

void registerRightWallScene(Registry& registry) { registry.add<RightWallScene>("シーン_右壁_903"); }

}  // namespace game5
