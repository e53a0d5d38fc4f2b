#include "engine/scene.h"
#include "games/game5/room4/room4.h"

namespace game5 {

/// The samples and the poster, which are only looked at.
class ShowcaseScene : public engine::Scene {
 public:
  explicit ShowcaseScene(Clip& clip) : Scene(clip) {
    zoomPlace("sample");
    zoomPlace("poster");
  }
};

void registerShowcaseScene(Registry& registry) { registry.add<ShowcaseScene>("シーン_ショーケース_970"); }

}  // namespace game5
