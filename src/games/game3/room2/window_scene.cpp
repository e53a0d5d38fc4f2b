#include "engine/scene.h"
#include "games/game3/room2/room2.h"

namespace game3 {

/// Two stands to look at.
class WindowScene : public engine::Scene {
 public:
  explicit WindowScene(Clip& clip) : Scene(clip) {
    zoomPlace("stand_B");
    zoomPlace("stand_F");
  }
};

void registerWindowScene(Registry& registry) { registry.add<WindowScene>("シーン_右壁_562"); }

}  // namespace game3
