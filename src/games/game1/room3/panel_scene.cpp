#include "engine/locks/panel_lock.h"
#include "games/game1/room3/room3.h"

namespace game1 {

/// Eight panels that, lit in the right order, free the card key.
class PanelScene : public engine::SceneOf<Room3> {
 public:
  explicit PanelScene(Clip& clip) : SceneOf(clip) {
    onMainClick("card_key_btn", [this] { itemTakeSet(Item::card_key); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewPanelDeviceCheck(main_mc());
    if (!root_mc.panel_pass_lock) panels_.show(main_mc());
  }

  engine::PanelLock panels_{*this,
                            {root_mc.panel_pass_lock, root_mc.panel_pass_array, [this] { viewMainPlaceAllCheck(); }}};
};

void registerPanelScene(Registry& registry) { registry.add<PanelScene>("シーン_パネル装置_145"); }

}  // namespace game1
