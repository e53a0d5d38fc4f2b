#include "engine/scene.h"
#include "games/game3/room1/room1.h"

namespace game3 {

/// The fruit shelf, and on it the locked ledger with the power card. The ledger is always found shut.
class FruitShelfScene : public engine::SceneOf<Room1> {
 public:
  explicit FruitShelfScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("note", [this] { viewNoteCloseCheck(); });
    onZoomClick("note_open_btn", [this] { noteOpenCheck(); });
    onZoomClick("note_close_btn", [this] { noteCloseCheck(); });
    onZoomClick("power_card_btn", [this] { itemPowerCardCheck(); });
  }

 private:
  /// Every way out leads through the main place, so this keeps the room's picture up to date too.
  void viewMainPlaceCheck() override {
    stage_mc.viewClaspCheck(main_mc()["clasp_mc"]);
    stage_mc.viewRoomAllCheck();
  }

  void viewNoteCloseCheck() {
    zoom_mc().show(1);
    stage_mc.viewClaspCheck(zoom_mc()["clasp_mc"]);
  }

  void viewNoteOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::power_card); }

  void noteOpenCheck() {
    if (!root_mc.itemUnlockCheck(Item::key, [this] { viewNoteCloseCheck(); })) return;
    viewNoteOpenCheck();
    parent_mc.soundPlaySet("se_book01");
  }

  void noteCloseCheck() {
    viewNoteCloseCheck();
    parent_mc.soundPlaySet("se_book01");
  }

  void itemPowerCardCheck() {
    root_mc.itemGetSet(Item::power_card);
    viewNoteOpenCheck();
  }
};

void registerFruitShelfScene(Registry& registry) { registry.add<FruitShelfScene>("シーン_フルーツ棚_523"); }

}  // namespace game3
