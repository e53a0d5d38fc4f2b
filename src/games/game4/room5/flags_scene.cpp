#include "engine/scene.h"
#include "games/game4/room5/room5.h"

namespace game4 {

/// The three flags: a clue on either side, and a coin in the middle.
class FlagsScene : public engine::SceneOf<Room5> {
 public:
  explicit FlagsScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("L");
    zoomPlace("C", [this] { viewCenterCheck(); });
    zoomPlace("R");
    onZoomClick("coin_btn", [this] { itemCoinCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewFlagsCoinCheck(main_mc()["coin_mc"]); }
  void viewCenterCheck() { stage_mc.viewFlagsCoinCheck(zoom_mc()["coin_mc"]); }

  void itemCoinCheck() {
    root_mc.itemGetSet(Item::coin2);
    viewCenterCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerFlagsScene(Registry& registry) { registry.add<FlagsScene>("シーン_フラッグ_811"); }

}  // namespace game4
