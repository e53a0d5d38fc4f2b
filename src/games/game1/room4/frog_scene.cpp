/*
 * Trades the signboard for the escape key: Room4's viewFrogCheck takes the signboard's used state
 * as the sign that the key is free, so using it needs only a redraw.
 */
#include "engine/scene.h"
#include "games/game1/room4/room4.h"

namespace game1 {

/// The frog, who gives the escape key for the signboard.
class FrogScene : public engine::SceneOf<Room4> {
 public:
  explicit FrogScene(Clip& clip) : SceneOf(clip) {
    onMainClick("frog_signboard_btn", [this] { frogSignboardCheck(); });
    onMainClick("escape_key_btn", [this] { itemTakeSet(Item::escape_key); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewFrogCheck(main_mc()); }

  void frogSignboardCheck() {
    root_mc.itemUseCheck(Item::signboard, "se_unlock01", [this] { viewMainPlaceAllCheck(); });
  }
};

void registerFrogScene(Registry& registry) { registry.add<FrogScene>("シーン_カエル_200"); }

}  // namespace game1
