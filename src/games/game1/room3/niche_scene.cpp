/*
 * Connects the cell lock in the zoom place with the niche in the main view, where the squeegee is
 * taken.
 */
#include "engine/locks/cell_lock.h"
#include "games/game1/room3/room3.h"

namespace game1 {

/// The niche with the squeegee, behind four cells that step both ways.
class NicheScene : public engine::SceneOf<Room3> {
 public:
  explicit NicheScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("input", [this] { cells_.show(zoom_mc()); });
    onMainClick("squeegee_btn", [this] { itemSqueegeeCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { root_mc.viewNicheCheck(main_mc()); }

  void inputClearCheck() {
    // The prize is in the main view, so solving leads back there; the room is redrawn because its
    // own niche clip reads the same lock flag.
    systemMainPlaceBackSet();
    stage_mc.viewRoomAllCheck();
  }

  void itemSqueegeeCheck() {
    // Goes through the cleaner rule, so a spray already held turns the two into the cleaner.
    root_mc.itemCleanerGetCheck(Item::squeegee);
    viewMainPlaceAllCheck();
  }

  engine::CellLock cells_{*this,
                          {root_mc.niche_pass_lock, root_mc.niche_pass_array, [this] { inputClearCheck(); }},
                          root_mc.niche_input_array,
                          {.up = "n#_R_btn", .down = "n#_L_btn", .picture = "p#_mc"},
                          "niche_ok_btn"};
};

void registerNicheScene(Registry& registry) { registry.add<NicheScene>("シーン_ニッチ_171"); }

}  // namespace game1
