/*
 * Runs the juice bar's close-ups: the lid machine, the juicer, the door with its keypad and
 * printer, and the stockroom behind. A click changes an item or a lock on root_mc, and the picture
 * is then redrawn from that saved state, so the change has to come before the redraw. The stage_mc
 * methods draw the same object in the close-up, the main place and the room, which keeps the three
 * alike. Whether the juicer or the door stands open is not saved; it lives only in the frame on
 * show.
 */
#include "engine/locks/cell_lock.h"
#include "engine/locks/keypad_lock.h"
#include "engine/prop.h"
#include "games/game3/room1/room1.h"

namespace game3 {

/// The lid machine and the juicer on the counter; the door with its keypad and the printer; and the stockroom behind.
/// The juicer and the door are always found shut.
class JuiceBarScene : public engine::SceneOf<Room1> {
 public:
  explicit JuiceBarScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("counter", [this] { viewCounterCheck(); });
    onZoomClick("counter_coin_btn", [this] { counterCoinCheck(); });
    onZoomClick("lid_btn", [this] { itemLidCheck(); });

    zoomPlace("device", [this] { viewDeviceCloseCheck(); });
    locked("device_locked_btn");
    onZoomClick("device_parts_btn", [this] { devicePartsCheck(); });
    onZoomClick("device_open_btn", [this] { deviceOpenCheck(); });
    onZoomClick("device_close_btn", [this] { deviceCloseCheck(); });
    onZoomClick("juice_btn", [this] { itemJuiceCheck(); });

    zoomPlace("door", [this] { viewDoorCloseCheck(); });
    zoomPlace("input", [this] { keypad_.show(zoom_mc()); }).prevLeadsTo("door");
    locked("door_locked_btn");
    onZoomClick("door_open_btn", [this] { doorOpenCheck(); });
    onZoomClick("door_close_btn", [this] { doorCloseCheck(); });

    zoomPlace("printer", [this] { viewPrinterCheck(); }).prevLeadsTo("door");
    onZoomClick("printer_paper_btn", [this] { printerPaperCheck(); });
    onZoomClick("printer_print_btn", [this] { printerPrintStartCheck(); });
    onZoomClick("special_tag_btn", [this] { itemSpecialTagCheck(); });

    // The door place draws the door shut by its own callback. Coming back from the stockroom the
    // player steps out through the doorway, so afterPrev puts the open picture up instead.
    zoomPlace("stockroom", [this] { viewStockroomCheck(); }).prevLeadsTo("door").afterPrev([this] {
      viewDoorOpenCheck();
    });
    zoomPlace("shelf_L").prevLeadsTo("stockroom");
    zoomPlace("shelf_R").prevLeadsTo("stockroom");
    zoomPlace("cart", [this] { viewCartCheck(); }).prevLeadsTo("stockroom");
    onZoomClick("parts_btn", [this] { itemPartsCheck(); });
  }

  // Public, like printerPrintFinishSet, because the Prop cues below take the address of both from
  // outside the class.
  void printerPrintSoundSet() { parent_mc.soundPlaySet("se_printer"); }

  // Ends the print run. Moving the paper from used to further is what makes viewPrinterCheck stop
  // showing the paper and offer the special tag, so the tag appears only once the animation has
  // run.
  void printerPrintFinishSet() {
    propFinishSet();
    root_mc.itemFurtherSet(Item::paper, {}, [this] { viewPrinterCheck(); });
  }

 private:
  /// Every way out leads through the main place, so this keeps the room's picture up to date too.
  void viewMainPlaceCheck() override {
    stage_mc.viewCounterCheck(main_mc()["counter_mc"]);
    stage_mc.viewDeviceCheck(main_mc()["device_mc"]);
    stage_mc.viewPrinterCheck(main_mc()["printer_mc"]);
    stage_mc.viewDoorLampCheck(main_mc()["door_lamp_mc"]);
    stage_mc.viewRoomAllCheck();
  }

  // The lid machine

  void viewCounterCheck() { stage_mc.viewCounterCheck(zoom_mc()); }

  void counterCoinCheck() {
    root_mc.itemFitCheck(Item::coin, "se_object01", [this] { viewCounterCheck(); });
  }

  // The lid is marked as taken first, because viewCounterCheck picks its picture from the states
  // of the coin and the lid.
  void itemLidCheck() {
    root_mc.itemGetSet(Item::lid);
    viewCounterCheck();
  }

  // The juicer

  void viewDeviceCloseCheck() {
    stage_mc.viewDeviceCheck(zoom_mc());
    // viewDeviceCheck must run first, since its choice of frame is tested here. The label is
    // "input" only while the parts are fitted and the height lock is unsolved, the one picture in
    // which the cells are drawn.
    if (zoom_mc().label() == "input") heights_.show(zoom_mc());
  }

  // Open is passed as a plain true because no flag records it. The juice's own state decides the
  // rest, so this also serves as the redraw after the juice is taken.
  void viewDeviceOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::juice); }

  void devicePartsCheck() {
    root_mc.itemFitCheck(Item::parts, "se_object01", [this] { viewDeviceCloseCheck(); });
  }

  void deviceOpenCheck() {
    viewDeviceOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void deviceCloseCheck() {
    viewDeviceCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemJuiceCheck() {
    root_mc.itemGetSet(Item::juice);
    viewDeviceOpenCheck();
  }

  // The door

  void viewDoorSet(stage::Frame frame) {
    // The frame changes first, so that printer_mc is looked up and drawn in the door picture now
    // showing. Shut, unlocked and open pictures all go through here to keep the printer right.
    zoom_mc().show(frame);
    stage_mc.viewPrinterCheck(zoom_mc()["printer_mc"]);
  }

  void viewDoorCloseCheck() { root_mc.door_pass_lock ? viewDoorSet("unlock") : viewDoorSet(1); }
  void viewDoorOpenCheck() { viewDoorSet("open"); }

  void doorOpenCheck() {
    viewDoorOpenCheck();
    parent_mc.soundPlaySet("se_door01");
  }

  void doorCloseCheck() {
    viewDoorCloseCheck();
    parent_mc.soundPlaySet("se_door01");
  }

  /// The tags have served their turn, so the one in hand is used up.
  void inputClearCheck() {
    // tag_get_number is never below 1, so checkerLastTag names a tag even if the player has none.
    // The checkerGetItem test keeps such a tag from being marked as used.
    if (const ItemKey tag = root_mc.checkerLastTag(); root_mc.checkerGetItem(tag)) root_mc.itemUsedSet(tag);
    systemZoomPlaceMoveSet("door");
  }

  // The printer

  void viewPrinterCheck() { stage_mc.viewPrinterCheck(zoom_mc()); }

  // Once the paper is used, viewPrinterCheck finds it in the used state and shows the "paper"
  // frame, from which printing can start.
  void printerPaperCheck() {
    root_mc.itemUseCheck(Item::paper, "se_object01", [this] { viewPrinterCheck(); });
  }

  // Plays the first printing sound itself; the later ones come from the cues set at registration.
  void printerPrintStartCheck() {
    propStartSet(zoom_mc(), "print");
    printerPrintSoundSet();
  }

  void itemSpecialTagCheck() {
    root_mc.itemGetSet(Item::special_tag);
    viewPrinterCheck();
  }

  // The stockroom

  void viewCartCheck() { root_mc.viewCartPartsCheck(zoom_mc()["parts_mc"]); }

  // The stockroom and the cart close-up each have a parts_mc, so viewCartCheck serves both. The
  // remote's box is only drawn here; the remote is taken in room 2.
  void viewStockroomCheck() {
    viewCartCheck();
    root_mc.viewRemoteCheck(zoom_mc()["remote_mc"]);
  }

  void itemPartsCheck() {
    root_mc.itemGetSet(Item::parts);
    viewCartCheck();
  }

  // The solved callback redraws the juicer and counts on height_pass_lock being set by then: the
  // frame becomes "unlock" and the cells are no longer drawn.
  engine::CellLock heights_{*this,
                            {root_mc.height_pass_lock, root_mc.height_pass_array, [this] { viewDeviceCloseCheck(); }},
                            root_mc.height_input_array,
                            {.up = "d#_btn", .picture = "d#_btn"},
                            "device_ok_btn"};
  engine::DoorKeypadLock keypad_{
      *this, {root_mc.door_pass_lock, root_mc.door_pass_array, [this] { inputClearCheck(); }, "se_unlock02"}};
};

void registerJuiceBarScene(Registry& registry) {
  registry.add<JuiceBarScene>("シーン_左壁_483");
  using Printer = engine::Prop<JuiceBarScene>;
  // The sound plays once at the start and again at frames 40, 70, 99, 129 and 158, six times in
  // all, before frame 178 finishes the print. If the animation's length changes, these numbers
  // must change with it.
  Printer::Cues cues{{178, &JuiceBarScene::printerPrintFinishSet}};
  for (const int frame : {40, 70, 99, 129, 158}) cues.push_back({frame, &JuiceBarScene::printerPrintSoundSet, false});
  registry.add<Printer>("左壁05_プリンタ_500", cues);
}

}  // namespace game3
