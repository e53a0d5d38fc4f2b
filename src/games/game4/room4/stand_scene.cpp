/*
 * Fits the handle, plays its turn and lets the juice and sweets be taken from the lowered tray.
 * The handle's item state carries the progress: using it fits it, and the end of the animation
 * moves it further. Room4::viewStandCheck reads that state for the zoom, the main place and the
 * room.
 */
#include "engine/prop.h"
#include "engine/scene.h"
#include "games/game4/room4/room4.h"

namespace game4 {

/// The sweet stand. The handle winds its tray down, with the juice and the sweets.
class StandScene : public engine::SceneOf<Room4> {
 public:
  explicit StandScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("upper");
    zoomPlace("handle", [this] { stage_mc.viewStandCheck(zoom_mc()); });
    zoomPlace("tray", [this] { viewTrayCheck(); });
    onZoomClick("handle_set_btn", [this] { handleSetCheck(); });
    onZoomClick("handle_turn_btn", [this] { handleTurnCheck(); });
    onZoomClick("juice_btn", [this] { itemTrayCheck(Item::juice_close); });
    onZoomClick("sweets_btn", [this] { itemTrayCheck(Item::sweets); });
  }

  void handleTurnSoundSet() { parent_mc.soundPlaySet("se_handle01"); }

  void handleTurnFinishSet() {
    propFinishSet();
    // The state moves on at the end of the animation, not at the click, so the stand isn't drawn
    // as "down" while the handle is still turning.
    root_mc.itemFurtherSet(Item::handle, "se_unlock01", [this] { viewHandleAllCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewStandCheck(main_mc()); }

  void viewHandleAllCheck() {
    stage_mc.viewStandCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void viewTrayCheck() {
    stage_mc.viewStandTrayCheck(zoom_mc());
    // The coin of the money box is visible from this place too, so it must vanish here once taken.
    stage_mc.viewBoxCoinCheck(zoom_mc()["coin_mc"]);
  }

  void handleSetCheck() {
    root_mc.itemUseCheck(Item::handle, "se_object01", [this] { viewHandleAllCheck(); });
  }

  void handleTurnCheck() {
    propStartSet(zoom_mc(), "turn");
    handleTurnSoundSet();
  }

  void itemTrayCheck(ItemKey item) {
    root_mc.itemGetSet(item);
    viewTrayCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerStandScene(Registry& registry) {
  registry.add<StandScene>("シーン_スタンド_788");
  using Winch = engine::Prop<StandScene>;
  // The turn sound starts with the click and is played again at cue 34; cue 55 completes the turn.
  registry.add<Winch>("スタンド03_ハンドル_793", Winch::Cues{{34, &StandScene::handleTurnSoundSet, false},
                                                             {55, &StandScene::handleTurnFinishSet}});
}

}  // namespace game4
