#include "engine/scene.h"
#include "games/game1/room1/room1.h"

namespace game1 {

/// The tea, which clears to show a clue once the lemon slice is in it.
class BackTableScene : public engine::SceneOf<Room1> {
 public:
  explicit BackTableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("tea", [this] { viewTeaCheck(); });
    onZoomClick("tea_lemon_btn", [this] { teaLemonCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewTeaCheck(main_mc()["tea_mc"]); }
  void viewTeaCheck() { stage_mc.viewTeaCheck(zoom_mc()); }

  void teaLemonCheck() {
    root_mc.itemUseCheck(Item::lemon_slice, "se_water01", [this] { viewTeaCheck(); });
  }
};

void registerBackTableScene(Registry& registry) { registry.add<BackTableScene>("シーン_奥のテーブル_111"); }

}  // namespace game1
