#include "engine/scene.h"
#include "games/game4/room1/room1.h"

namespace game4 {

/// The tank. Filled with the juice, it shows the can device's answer.
class TankScene : public engine::SceneOf<Room1> {
 public:
  explicit TankScene(Clip& clip) : SceneOf(clip) {
    onMainClick("tank_juice_btn", [this] { tankJuiceCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { root_mc.viewTankCheck(main_mc()); }

  void tankJuiceCheck() {
    root_mc.itemUseCheck(Item::juice_open, "se_drink01", [this] { viewMainPlaceAllCheck(); });
  }
};

void registerTankScene(Registry& registry) { registry.add<TankScene>("シーン_水槽_653"); }

}  // namespace game4
