#include "engine/locks/sequence_lock.h"
#include "games/game6/room3/room3.h"

namespace game6 {

/// The swan picture, which swings away from the wrench once its corners have been pressed in order.
class FrameScene : public engine::SceneOf<Room3> {
 public:
  explicit FrameScene(Clip& clip) : SceneOf(clip) {
    onMainClick("wrench_btn", [this] { itemTakeSet(Item::wrench); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewFrameCheck(main_mc());
    if (!root_mc.frame_pass_lock) tilts_.show(main_mc());
  }

  engine::TiltLock tilts_{
      *this, {root_mc.frame_pass_lock, root_mc.frame_pass_array, [this] { viewMainPlaceAllCheck(); }}, "frame_mc"};
};

void registerFrameScene(Registry& registry) { registry.add<FrameScene>("シーン_額_1112"); }

}  // namespace game6
