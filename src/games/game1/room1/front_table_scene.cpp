/*
 * Runs the mill's turning puzzle and hands out the handle behind it. The lock takes the turns, the
 * animated prop reports when one has ended, and Room1 draws the result from the lock flag and the
 * item's state.
 */
#include "engine/locks/sequence_lock.h"
#include "engine/prop.h"
#include "games/game1/room1/room1.h"

namespace game1 {

/// The coffee mill: six turns of its crank open the drawer with the handle.
class FrontTableScene : public engine::SceneOf<Room1> {
 public:
  explicit FrontTableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewTurnDeviceCheck(); });
    onZoomClick("handle_btn", [this] { itemHandleCheck(); });
  }

  // Public because the prop registered below calls it through a member pointer.
  void deviceTurnFinishCheck() { turn_.turnFinishCheck(zoom_mc()); }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewTurnDeviceCheck(main_mc()); }

  void viewTurnDeviceCheck() {
    stage_mc.viewTurnDeviceCheck(zoom_mc());
    // Once solved, the turn controls are no longer set up.
    if (!root_mc.turn_pass_lock) turn_.show(zoom_mc());
  }

  void viewTurnDeviceAllCheck() {
    viewTurnDeviceCheck();
    // The room view draws the same device, so it has to follow each change made in the zoom.
    stage_mc.viewRoomAllCheck();
  }

  void itemHandleCheck() {
    root_mc.itemGetSet(Item::handle);
    viewTurnDeviceAllCheck();
  }

  engine::TurnLock turn_{*this,
                         {root_mc.turn_pass_lock, root_mc.turn_pass_array, [this] { viewTurnDeviceAllCheck(); }},
                         {"turn_#_btn", {"L", "R"}}};
};

void registerFrontTableScene(Registry& registry) {
  registry.add<FrontTableScene>("シーン_手前のテーブル_105");
  using TurnDevice = engine::Prop<FrontTableScene>;
  constexpr auto kFinish = &FrontTableScene::deviceTurnFinishCheck;
  // Both cues lead to the same method, as either one can end a turn.
  registry.add<TurnDevice>("手前のテーブル02_回転装置_108", TurnDevice::Cues{{29, kFinish}, {53, kFinish}});
}

}  // namespace game1
