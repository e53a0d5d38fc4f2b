#include "engine/scene.h"
#include "games/game1/room4/room4.h"

namespace game1 {

/// The dirty window: sprayed and then wiped, it shows a clue.
class WindowScene : public engine::SceneOf<Room4> {
 public:
  explicit WindowScene(Clip& clip) : SceneOf(clip) {
    onMainClick("window_spray_btn", [this] { windowSprayCheck(); });
    onMainClick("window_squeegee_btn", [this] { windowSqueegeeCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewWindowCheck(main_mc()); }

  // The cleaner comes apart here, which brings the squeegee back into its slot.
  void windowSprayCheck() {
    if (!root_mc.checkerUsingItem(Item::spray) && !root_mc.checkerUsingItem(Item::cleaner)) return;
    root_mc.item_array.set(Item::cleaner, ItemStates::kNotGot);
    root_mc.itemUsedSet(Item::spray);
    viewMainPlaceAllCheck();
    parent_mc.soundPlaySet("se_spray01");
    root_mc.refreshDataCheck();
  }

  void windowSqueegeeCheck() {
    root_mc.itemUseCheck(Item::squeegee, "se_wipe01", [this] { viewMainPlaceAllCheck(); });
  }
};

void registerWindowScene(Registry& registry) { registry.add<WindowScene>("シーン_窓_187"); }

}  // namespace game1
