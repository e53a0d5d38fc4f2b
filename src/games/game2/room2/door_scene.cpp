#include "engine/door_clip.h"
#include "games/game2/far_view_scene.h"
#include "games/game2/room2/room2.h"

namespace game2 {

/// The exit, with balloons outside once the small window is open. Without the glasses they are just part of the door.
class DoorScene : public FarViewScene<Room2> {
 public:
  explicit DoorScene(Clip& clip) : FarViewScene(clip) {
    farPlace("balloon", [this] { main_mc().controller<engine::DoorClip>()->doorOpenCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    if (!root_mc.checkerWindowOpen()) return main_mc().show(1);
    main_mc().show("balloon");
    root_mc.viewHintCheck(main_mc()["too_far_mc"], root_mc.keta3_pass_lock);
  }
};

void registerDoorScene(Registry& registry) {
  registry.add<DoorScene>("シーン_ドア_285");
  registry.add<engine::DoorClip>("ドア01_286", engine::DoorClip::Frames{.sound = 28, .last = 64});
}

}  // namespace game2
