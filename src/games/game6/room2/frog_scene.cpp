#include "engine/locks/sequence_lock.h"
#include "games/game6/room2/room2.h"

namespace game6 {

/// The frog, who gives up the escape key once he has all three bells and hears them rung in order.
class FrogScene : public engine::SceneOf<Room2> {
 public:
  explicit FrogScene(Clip& clip) : SceneOf(clip) {
    locked("frog_locked1_btn");
    locked("frog_locked2_btn");
    onMainClick("frog_bell_btn", [this] { frogBellSetCheck(); });
    onMainClick("escape_key_btn", [this] { itemTakeSet(Item::escape_key); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewFrogCheck(main_mc());
    if (main_mc().label() == "input") bells_.show(main_mc());
  }

  void frogBellSetCheck() {
    root_mc.itemFitCheck(Item::bell, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  engine::PressLock bells_{*this,
                           {root_mc.frog_pass_lock, root_mc.frog_pass_array, [this] { viewMainPlaceAllCheck(); }},
                           {"bell_#_btn", {"L", "C", "R"}},
                           [this](const std::string&) { parent_mc.soundPlaySet("se_bell01"); }};
};

void registerFrogScene(Registry& registry) { registry.add<FrogScene>("シーン_カエル_1093"); }

}  // namespace game6
