/*
 * Leads the register from key to code to chain. The key's item state records whether it is
 * inserted or turned, the lock flag whether the code was entered, and Room4 draws each stage from
 * these two, so the scene keeps no progress of its own.
 */
#include "engine/locks/keypad_lock.h"
#include "games/game1/room4/room4.h"

namespace game1 {

/// The register: the key starts it, and six digits open the drawer with the chain.
class RegisterScene : public engine::SceneOf<Room4> {
 public:
  explicit RegisterScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("keyhole", [this] { viewKeyholeCheck(); });
    zoomPlace("input", [this] { keypad_.show(zoom_mc()); });
    zoomPlace("casher", [this] { viewCasherCheck(); });
    locked("regi_locked_btn");
    onZoomClick("key_insert_btn", [this] { keyInsertCheck(); });
    onZoomClick("key_turn_btn", [this] { keyTurnCheck(); });
    onZoomClick("chain_btn", [this] { itemChainCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewRegisterCheck(main_mc()); }
  void viewCasherCheck() { stage_mc.viewRegisterCasherCheck(zoom_mc()); }

  void viewKeyholeCheck() {
    stage_mc.viewRegisterKeyholeCheck(zoom_mc());
    // The niche is in view from here, so its clip is brought up to date with room 3.
    root_mc.viewNicheCheck(zoom_mc()["niche_mc"]);
  }

  void viewKeyholeAllCheck() {
    viewKeyholeCheck();
    stage_mc.viewRoomAllCheck();
  }

  void keyInsertCheck() {
    root_mc.itemUseCheck(Item::key, "se_object01", [this] { viewKeyholeAllCheck(); });
  }

  void keyTurnCheck() {
    // Moves the key from used to further, the state that Room4 takes as turned and answers with
    // the "input" look.
    root_mc.itemFurtherSet(Item::key, "se_register_start", [this] { viewKeyholeAllCheck(); });
  }

  // The key cover carried the clue, and has now served.
  void inputClearCheck() {
    root_mc.itemUsedSet(Item::key_cover);
    // Leaves the keypad for the main view, where the open register is drawn.
    systemMainPlaceBackSet();
    stage_mc.viewRoomAllCheck();
  }

  void itemChainCheck() {
    root_mc.itemGetSet(Item::chain);
    viewCasherCheck();
    // The room's register clip shows the chain too, so it must lose it along with the zoom.
    stage_mc.viewRoomAllCheck();
  }

  engine::RegisterLock keypad_{
      *this, {root_mc.regi_pass_lock, root_mc.regi_pass_array, [this] { inputClearCheck(); }, "se_register_open"}};
};

void registerRegisterScene(Registry& registry) { registry.add<RegisterScene>("シーン_レジ_189"); }

}  // namespace game1
