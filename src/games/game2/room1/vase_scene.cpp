/*
 * Lifts and lowers the vase and lets the glasses be taken. Whether the vase is up is held by the
 * clip's frame alone, not by the saved state.
 */
#include "engine/scene.h"
#include "games/game2/room1/room1.h"

namespace game2 {

/// The vase with the glasses under it. It is always found standing.
class VaseScene : public engine::SceneOf<Room1> {
 public:
  explicit VaseScene(Clip& clip) : SceneOf(clip) {
    onMainClick("vase_up_btn", [this] { viewVaseUpCheck(); });
    onMainClick("vase_down_btn", [this] { viewVaseDownCheck(); });
    onMainClick("glasses_btn", [this] { itemGlassesCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { root_mc.viewTrashBoxCheck(main_mc()["trash_box_mc"]); }
  void viewVaseDownCheck() { main_mc().show(1); }
  // Passes true where other prizes pass a lock flag, because no puzzle guards the glasses.
  void viewVaseUpCheck() { root_mc.viewPrizeCheck(main_mc(), true, Item::glasses_close, "glasses"); }

  void itemGlassesCheck() {
    itemTakeSet(Item::glasses_close);
    // Redraws the lifted vase, now without its prize.
    viewVaseUpCheck();
  }
};

void registerVaseScene(Registry& registry) { registry.add<VaseScene>("シーン_花瓶_268"); }

}  // namespace game2
