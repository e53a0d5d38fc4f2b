#include "games/game2/far_view_scene.h"
#include "games/game2/room1/room1.h"

namespace game2 {

/// The window, with two cars on the promenade.
class WindowScene : public FarViewScene<Room1> {
 public:
  explicit WindowScene(Clip& clip) : FarViewScene(clip) {
    farPlace("car1");
    farPlace("car2");
  }

 private:
  void viewMainPlaceCheck() override { root_mc.viewHintCheck(main_mc()["too_far_mc"], root_mc.keta5_pass_lock); }
};

void registerWindowScene(Registry& registry) { registry.add<WindowScene>("シーン_窓_264"); }

}  // namespace game2
