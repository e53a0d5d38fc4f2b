#include "engine/locks/cell_lock.h"
#include "games/game3/room2/room2.h"

namespace game3 {

/// Three tables, and the remote's box, whose lid lowers the picture that hides the coin.
class NookScene : public engine::SceneOf<Room2> {
 public:
  explicit NookScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("remote", [this] { viewRemoteCheck(); });
    zoomPlace("input", [this] { colors_.show(zoom_mc()); }).prevLeadsTo("remote");
    zoomPlace("frame", [this] { viewFrameCheck(); });
    zoomPlace("table_L", [this] { root_mc.viewCartPartsCheck(zoom_mc()["parts_mc"]); });
    zoomPlace("table_C");
    zoomPlace("table_R");
    zoomPlace("stand_L").prevLeadsTo("table_L");
    zoomPlace("stand_C").prevLeadsTo("table_C");
    zoomPlace("stand_R").prevLeadsTo("table_R");
    onZoomClick("remote_btn", [this] { itemRemoteCheck(); });
    onZoomClick("coin_btn", [this] { itemCoinCheck(); });
  }

 private:
  /// Every way out leads through the main place, so this keeps the room's picture up to date too.
  void viewMainPlaceCheck() override {
    stage_mc.viewFrameCheck(main_mc());
    root_mc.viewRemoteCheck(main_mc()["remote_mc"]);
    stage_mc.viewRoomAllCheck();
  }

  void viewRemoteCheck() { root_mc.viewRemoteCheck(zoom_mc()); }
  void viewFrameCheck() { stage_mc.viewCoinCheck(zoom_mc()["coin_mc"]); }

  void itemRemoteCheck() {
    root_mc.itemGetSet(Item::remote);
    viewRemoteCheck();
  }

  void itemCoinCheck() {
    root_mc.itemGetSet(Item::coin);
    viewFrameCheck();
  }

  engine::CellLock colors_{
      *this,
      {root_mc.remote_pass_lock, root_mc.remote_pass_array, [this] { systemZoomPlaceMoveSet("remote"); }},
      root_mc.remote_input_array,
      {.up = "r#_btn", .picture = "r#_btn"},
      "remote_ok_btn"};
};

void registerNookScene(Registry& registry) { registry.add<NookScene>("シーン_左壁_532"); }

}  // namespace game3
