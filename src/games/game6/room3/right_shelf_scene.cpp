#include "engine/scene.h"
#include "games/game6/room3/room3.h"

namespace game6 {

/// The biscuit tin, which is only looked at.
class RightShelfScene : public engine::SceneOf<Room3> {
 public:
  explicit RightShelfScene(Clip& clip) : SceneOf(clip) { zoomPlace("hint"); }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewShelfCheck(main_mc()); }
};

void registerRightShelfScene(Registry& registry) { registry.add<RightShelfScene>("シーン_棚右_1109"); }

}  // namespace game6
