/*
 * Turns clicks on the wagon and in the kitchen into changes of item state, then redraws the clips
 * from that state. Progress lives in `root_mc`; `stage_mc` supplies drawing shared with the room,
 * and its `viewRoomAllCheck` is added where the change also shows there. The only state kept here
 * besides the fridge is the food on the scale, which the counter and scale views read and the view
 * of the kitchen's right side clears.
 */
#include "engine/fridge.h"
#include "games/game6/room1/room1.h"

namespace game6 {

/// The wagon that bars the kitchen, and the kitchen: the hoist with the pencil, the ribbon, the scale and the fridge.
class LeftWallScene : public engine::SceneOf<Room1> {
 public:
  explicit LeftWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("box");
    zoomPlace("menu");

    zoomPlace("wagon", [this] { viewWagonCheck(); });
    locked("wagon_locked_btn");
    onZoomClick("wagon_bolt1_btn", [this] { wagonBoltCheck(); });
    onZoomClick("wagon_bolt2_btn", [this] { wagonBoltCheck(); });
    onMainClick("wagon_move_btn", [this] { wagonMoveCheck(); });

    zoomPlace("kitchen", [this] { viewKitchenCheck(); });
    zoomPlace("ribbon", [this] { viewRibbonCheck(); }).prevLeadsTo("kitchen");
    onZoomClick("ribbon_open_btn", [this] { ribbonOpenCheck(); });
    zoomPlace("device", [this] { viewDeviceCheck(); }).prevLeadsTo("kitchen");
    onZoomClick("device_cupcake_btn", [this] { deviceCupcakeCheck(); });
    onZoomClick("pencil_btn", [this] { itemPencilCheck(); });

    zoomPlace("right", [this] { viewKitchenRightCheck(); }).prevLeadsTo("kitchen");
    zoomPlace("counter", [this] { viewCounterCheck(); }).prevLeadsTo("right");
    zoomPlace("scale", [this] { viewScaleCheck(); }).prevLeadsTo("counter");
    onZoomClick("counter_scalepan_btn", [this] { counterScalepanCheck(); });
    onZoomClick("sheet_btn", [this] { itemSheetCheck(); });
    // Each name serves three times: in the button's name, as a frame of the scale and as a key of
    // `scale_weight_array`. A new food needs all three.
    for (const std::string_view food : {"flour", "sugar", "butter", "egg", "milk"}) {
      onZoomClick(nameOf("put_#_btn", food), [this, food] { counterPutFoodSet(food); });
    }

    onZoomClick("stickcake_btn", [this] { itemStickcakeCheck(); });
  }

 private:
  // The wagon

  void viewMainPlaceCheck() override { root_mc.viewWagonCheck(main_mc()); }
  void viewWagonCheck() { root_mc.viewWagonCheck(zoom_mc()); }

  // Either bolt will do, since nothing is counted per bolt: one use of the wrench marks it used
  // and yields the stick at once.
  void wagonBoltCheck() {
    if (!root_mc.checkerUsingItem(Item::wrench)) return parent_mc.soundPlaySet("se_lock01");
    root_mc.itemUsedSet(Item::wrench);
    root_mc.itemGetSet(Item::stick);
    viewWagonCheck();
    stage_mc.viewRoomAllCheck();
  }

  // The moved wagon is stored as the wrench's further state, the step after used, which is why no
  // separate flag exists for it.
  void wagonMoveCheck() {
    root_mc.itemFurtherSet(Item::wrench, "se_open02", [this] { viewMainPlaceAllCheck(); });
  }

  // The kitchen

  void viewKitchenCheck() {
    stage_mc.viewDeviceCheck(zoom_mc()["device_mc"]);
    root_mc.viewRibbonCheck(zoom_mc()["ribbon_mc"]);
    viewDistantCounterCheck();
  }

  void viewRibbonCheck() { root_mc.viewRibbonCheck(zoom_mc()); }
  void viewDeviceCheck() { stage_mc.viewDeviceCheck(zoom_mc()); }

  void ribbonOpenCheck() {
    root_mc.itemUseCheck(Item::rolling_pin, "se_object01", [this] {
      viewRibbonCheck();
      // The ribbon is also drawn inside the room's wagon clip, so the room has to follow.
      stage_mc.viewRoomAllCheck();
    });
  }

  void deviceCupcakeCheck() {
    root_mc.itemUseCheck(Item::cupcake, "se_object01", [this] { viewDeviceCheck(); });
  }

  void itemPencilCheck() {
    root_mc.itemGetSet(Item::pencil);
    // The zoom alone is redrawn, because neither of the room's state clips shows the pencil.
    viewDeviceCheck();
  }

  // The counter

  void viewKitchenRightCheck() {
    // Stepping back from the counter leads here, so clearing the name now means the next visit
    // finds an empty scale and a dark display.
    scale_food_name = {};
    viewDistantCounterCheck();
    viewColdDialsCheck();
  }

  void viewDistantCounterCheck() {
    stage_mc.viewScaleCheck(zoom_mc()["scale_mc"]);
    root_mc.viewSheetCheck(zoom_mc()["sheet_mc"]);
  }

  // Here the scale is drawn on the zoom itself, not on a `scale_mc` child as in the distant views,
  // so the counter needs the scale's frames and its own `display_mc`.
  void viewCounterCheck() {
    viewScaleCheck();
    root_mc.viewSheetCheck(zoom_mc()["sheet_mc"]);
  }

  /// The scale, with its food and that food's weight; the display has no leading zeros, and is dark under no food.
  void viewScaleCheck() {
    const bool loaded = !scale_food_name.empty();
    loaded ? zoom_mc().show(scale_food_name) : stage_mc.viewScaleCheck(zoom_mc());
    Clip& display = zoom_mc()["display_mc"];
    display.setVisible(loaded);
    // With no food there is no key to look up in the weight table, so the digits are left alone
    // under the hidden display.
    if (!loaded) return;

    const int weight = root_mc.scale_weight_array[scale_food_name];
    // Frame 1 holds the digit 0, hence the + 1. Sugar weighs 340: places 1, 10 and 100 give 0, 4
    // and 3, shown on frames 1, 5 and 4, while `d1000_mc` is hidden because 340 is below 1000.
    for (const int place : {1, 10, 100, 1000}) {
      Clip& digit = display[nameOf("d#_mc", place)];
      digit.show(weight / place % 10 + 1);
      digit.setVisible(weight >= place);
    }
  }

  void counterScalepanCheck() {
    root_mc.itemUseCheck(Item::scalepan, "se_object01", [this] { viewCounterCheck(); });
  }

  void counterPutFoodSet(std::string_view food) {
    // Only a view is kept, not a copy. That holds because the names come from string literals in
    // the constructor, which outlive the scene.
    scale_food_name = food;
    viewCounterCheck();
    parent_mc.soundPlaySet("se_open02");
  }

  void itemSheetCheck() {
    root_mc.itemGetSet(Item::sheet1);
    viewCounterCheck();
    stage_mc.viewRoomAllCheck();
  }

  // The fridge, which is always found shut

  void viewColdCloseCheck() {
    viewStateCheck(zoom_mc(), root_mc.keta4_pass_lock, "unlock");
    stage_mc.viewScaleCheck(zoom_mc()["scale_mc"]);
    viewColdDialsCheck();
  }

  // Drawn both on the shut fridge and in the view of the kitchen's right side, so each of those
  // zooms needs a `dials_mc` of its own.
  void viewColdDialsCheck() {
    Clip& dials = zoom_mc()["dials_mc"];
    root_mc.keta4_pass_lock ? dials.show("unlock") : dials.show(1);
    engine::viewCellsCheck(dials, root_mc.keta4_input_array, "n#_mc");
  }

  void viewColdOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::stickcake); }

  void itemStickcakeCheck() {
    root_mc.itemGetSet(Item::stickcake);
    viewColdOpenCheck();
  }

  /// The food on the scale, if any. It goes back to its shelf when the player leaves the counter.
  std::string_view scale_food_name;
  // Built before the constructor's body runs. The two callbacks redraw the zoom for the shut and
  // the open door.
  engine::Fridge fridge_{*this,
                         root_mc.keta4_pass_lock,
                         root_mc.keta4_pass_array,
                         root_mc.keta4_input_array,
                         {[this] { viewColdCloseCheck(); }, [this] { viewColdOpenCheck(); }},
                         "right"};
};

void registerLeftWallScene(Registry& registry) { registry.add<LeftWallScene>("シーン_左壁_1024"); }

}  // namespace game6
