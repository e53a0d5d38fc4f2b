/*
 * Lets the stick fetch the scale's pan. One click spends the stick and collects the pan, then
 * redraws the signboard and the room, since the pan is drawn in both from the same item state.
 */
#include "engine/scene.h"
#include "games/game6/room1/room1.h"

namespace game6 {

/// The signboard, from whose top the stick fetches the scale's pan, and the showcase.
class RightWallScene : public engine::SceneOf<Room1> {
 public:
  explicit RightWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("signboard", [this] { viewSignboardCheck(); });
    zoomPlace("sample");
    onZoomClick("scalepan_btn", [this] { itemScalepanCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewScalepanCheck(main_mc()["scalepan_mc"]); }
  void viewSignboardCheck() { stage_mc.viewScalepanCheck(zoom_mc()["scalepan_mc"]); }

  void itemScalepanCheck() {
    // Without the stick in use the click is ignored silently, unlike the wagon's bolts, which
    // answer with a sound.
    if (!root_mc.checkerUsingItem(Item::stick)) return;
    root_mc.itemUsedSet(Item::stick);
    root_mc.itemGetSet(Item::scalepan);
    viewSignboardCheck();
    stage_mc.viewRoomAllCheck();
  }
};

void registerRightWallScene(Registry& registry) { registry.add<RightWallScene>("シーン_右壁_1053"); }

}  // namespace game6
