/*
 * Runs the cabinet, the balloons and the frog as three zooms over the play's items. The key opens
 * the way to the coin and a dart, two darts bring the frog down, and the crêpe earns the escape
 * key. Clicks change an item first and redraw afterwards, since the pictures are chosen from item
 * states. The fall is an animation in between: it starts in skyDartCheck and ends in
 * skyFallingFinishSet, which the Sky prop calls by its cue.
 */
#include "engine/prop.h"
#include "engine/scene.h"
#include "games/game5/room4/room4.h"

namespace game5 {

/// The cabinet with the coin and a dart, always found shut; and the frog, who hangs from two balloons, falls, and gives
/// the escape key for a crêpe.
class LeftWallScene : public engine::SceneOf<Room4> {
 public:
  explicit LeftWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("cabinet", [this] { viewCabinetCloseCheck(); });
    onZoomClick("cabinet_open1_btn", [this] { cabinetOpen01Check(); });
    onZoomClick("cabinet_close1_btn", [this] { cabinetCloseCheck(); });
    onZoomClick("cabinet_open2_btn", [this] { cabinetOpen02Check(); });
    // Shutting the inner door means showing the outer one open again. The key is used by then, so
    // the click goes straight to that picture.
    onZoomClick("cabinet_close2_btn", [this] { cabinetOpen01Check(); });
    onZoomClick("coin_btn", [this] { itemCoinCheck(); });
    onZoomClick("dart_btn", [this] { itemDartCheck(); });

    zoomPlace("sky", [this] { viewSkyCheck(); });
    onZoomClick("sky_dart1_btn", [this] { skyDartCheck(); });
    onZoomClick("sky_dart2_btn", [this] { skyDartCheck(); });

    zoomPlace("frog", [this] { viewFrogCheck(); });
    onZoomClick("frog_crepe_btn", [this] { frogCrepeCheck(); });
    onZoomClick("escape_key_btn", [this] { itemEscapeKeyCheck(); });
  }

  // Public because the cue in registerLeftWallScene names it from outside the class. The prop is
  // finished before the sky is redrawn, now with "landing".
  void skyFallingFinishSet() {
    propFinishSet();
    skyBurstSet();
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewFrogCheck(main_mc());
    stage_mc.viewCabinetCoinCheck(main_mc()["coin_mc"]);
    stage_mc.viewCabinetDoorCheck(main_mc()["door_mc"]);
  }

  // The cabinet

  void viewCabinetCheck(stage::Frame doors) {
    zoom_mc().show(doors);
    stage_mc.viewCabinetCoinCheck(zoom_mc()["coin_mc"]);
  }

  void viewCabinetCloseCheck() {
    viewCabinetCheck(1);
    stage_mc.viewCabinetDoorCheck(zoom_mc()["door_mc"]);
  }

  void viewCabinetOpen01Check() { viewCabinetCheck(root_mc.checkerGetItem(Item::coin) ? "op1" : "coin"); }
  void viewCabinetOpen02Check() { viewCabinetCheck(root_mc.checkerGetItem(Item::dart2) ? "op2" : "dart"); }

  /// The key only unlocks the outer door; the next click opens it.
  void cabinetOpen01Check() {
    const auto unlocked = [this] {
      viewCabinetCloseCheck();
      stage_mc.viewRoomAllCheck();
    };
    if (!root_mc.itemUnlockCheck(Item::key, unlocked)) return;
    viewCabinetOpen01Check();
    parent_mc.soundPlaySet("se_open01");
  }

  void cabinetOpen02Check() {
    viewCabinetOpen02Check();
    parent_mc.soundPlaySet("se_open01");
  }

  void cabinetCloseCheck() {
    viewCabinetCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemCoinCheck() {
    root_mc.itemGetSet(Item::coin);
    viewCabinetOpen01Check();
    stage_mc.viewRoomAllCheck();
  }

  // Neither the room nor the main view draws this dart, so only the zoom is redrawn, unlike for
  // the coin.
  void itemDartCheck() {
    root_mc.itemGetSet(Item::dart2);
    viewCabinetOpen02Check();
  }

  // The balloons

  void viewSkyCheck() { stage_mc.viewBalloonsCheck(zoom_mc()); }

  /// Either dart bursts either balloon. The second burst is saved only once the frog has landed.
  void skyDartCheck() {
    // Falls back to dart2 when dart1 is not in use, and the next line stops if that is not in use
    // either.
    const ItemKey dart = root_mc.checkerUsingItem(Item::dart1) ? Item::dart1 : Item::dart2;
    if (!root_mc.checkerUsingItem(dart)) return;
    root_mc.itemUsedSet(dart);
    parent_mc.soundPlaySet("se_balloon");
    // The dart is already marked used, so the count includes this burst: the first gives 1, below
    // 2, and redraws at once, while the second gives 2 and starts the fall.
    stage_mc.checkerFrogBalloonBurstNumber() < Room4::kBalloons ? skyBurstSet() : propStartSet(zoom_mc(), "falling");
  }

  void skyBurstSet() {
    viewSkyCheck();
    stage_mc.viewRoomAllCheck();
    root_mc.refreshDataCheck();
  }

  // The landed frog

  void viewFrogCheck() { root_mc.viewPrizeCheck(zoom_mc(), stage_mc.checkerFrogCrepeSet(), Item::escape_key); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    stage_mc.viewRoomAllCheck();
  }

  // The used crêpe is what viewFrogCheck reads to bring out the escape key.
  void frogCrepeCheck() {
    root_mc.itemUseCheck(Item::crepe, "se_object01", [this] { viewFrogAllCheck(); });
  }

  void itemEscapeKeyCheck() {
    root_mc.itemGetSet(Item::escape_key);
    viewFrogAllCheck();
  }
};

void registerLeftWallScene(Registry& registry) {
  using Sky = engine::Prop<LeftWallScene>;
  registry.add<LeftWallScene>("シーン_左壁_963");
  registry.add<Sky>("左壁03_カエル上空_968", Sky::Cues{{34, &LeftWallScene::skyFallingFinishSet}});
}

}  // namespace game5
