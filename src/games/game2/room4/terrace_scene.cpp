/*
 * Joins the terrace's zoom places into three branches, green, yellow and red, each with deeper
 * places that lead back to it. Item and lock changes are stored in the play object, then the
 * present place and the room are redrawn together. The drawing methods come from the room, as the
 * same things are seen through its open door.
 */
#include "engine/locks/cell_lock.h"
#include "games/game2/far_view_scene.h"
#include "games/game2/room4/room4.h"

namespace game2 {

/// The terrace's three spots: green with the cone, yellow with the mark device, and red with the letter out of reach.
class TerraceScene : public FarViewScene<Room4> {
 public:
  explicit TerraceScene(Clip& clip) : FarViewScene(clip) {
    zoomPlace("green", [this] { viewGreenCheck(); });
    zoomPlace("mirror").prevLeadsTo("green");
    onZoomClick("cone_btn", [this] { itemFromTerraceCheck(Item::cone); });

    // The marks can be changed without solving the lock, so the room's picture is refreshed after
    // leaving.
    zoomPlace("yellow", [this] { stage_mc.viewMarkDeviceCheck(zoom_mc()); }).afterPrev([this] {
      stage_mc.viewRoomAllCheck();
    });
    zoomPlace("device", [this] { marks_.show(zoom_mc()); }).prevLeadsTo("yellow");
    onZoomClick("parts_N_btn", [this] { itemFromTerraceCheck(Item::parts_N); });

    zoomPlace("red", [this] { viewRedCheck(); });
    zoomPlace("up").prevLeadsTo("red");
    zoomPlace("rise", [this] { stage_mc.viewPartsOCheck(zoom_mc()["parts_mc"]); }).prevLeadsTo("red");
    zoomPlace("parking", [this] { viewParkingCheck(); }).prevLeadsTo("red");
    // The way back from a car has two steps: first "parking", then "red".
    farPlace("car1").prevLeadsTo("parking");
    farPlace("car2").prevLeadsTo("parking");
    // Two separate parts of the main picture lead to the same red place.
    for (const char* part : {"red1_btn", "red2_btn"}) onMainClick(part, [this] { systemZoomPlaceMoveSet("red"); });
    onZoomClick("red_ladder_btn", [this] { redLadderCheck(); });
    onZoomClick("parts_O_btn", [this] { itemFromTerraceCheck(Item::parts_O); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewStepladderCheck(main_mc());
    stage_mc.viewIceConeCheck(main_mc()["cone_mc"]);
    stage_mc.viewMarkDeviceCheck(main_mc()["device_mc"]);
    stage_mc.viewPartsOCheck(main_mc()["parts_mc"]);
  }

  void viewGreenCheck() { stage_mc.viewIceConeCheck(zoom_mc()["cone_mc"]); }

  // The hint about the cars goes away once the show case's digit lock is open.
  void viewParkingCheck() { root_mc.viewHintCheck(zoom_mc()["too_far_mc"], root_mc.keta5_pass_lock); }

  void viewRedCheck() {
    // The ladder sets the frame of the whole clip, so it is drawn before the letter inside it.
    stage_mc.viewStepladderCheck(zoom_mc());
    stage_mc.viewPartsOCheck(zoom_mc()["parts_mc"]);
  }

  /// Shows the zoom place as it now is, and the room's picture too.
  void viewZoomPlaceAllCheck(std::string label) {
    systemZoomPlaceMoveSet(label);
    stage_mc.viewRoomAllCheck();
  }

  void redLadderCheck() {
    // The stepladder must be the used item before "red" is drawn again, so the redraw is passed as
    // a callback.
    root_mc.itemUseCheck(Item::stepladder, "se_object01", [this] { viewZoomPlaceAllCheck("red"); });
  }

  void itemFromTerraceCheck(ItemKey key) {
    root_mc.itemGetSet(key);
    // Redraws whichever place the item was taken in, so one method serves the cone and both
    // letters. The label is passed by value and stays the same even if the move changes
    // zoom_place_code.
    viewZoomPlaceAllCheck(zoom_place_code);
  }

  // Each mark is both button and picture, hence the same name twice. Solving moves back to
  // "yellow", where the letter N appears.
  engine::CellLock marks_{
      *this,
      {root_mc.mark_pass_lock, root_mc.mark_pass_array, [this] { viewZoomPlaceAllCheck("yellow"); }},
      root_mc.mark_input_array,
      {.up = "mark#_btn", .picture = "mark#_btn"},
      "mark_ok_btn"};
};

void registerTerraceScene(Registry& registry) { registry.add<TerraceScene>("シーン_テラス_401"); }

}  // namespace game2
