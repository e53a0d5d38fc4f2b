/*
 * Takes the presses on the sardine tin and hands over the card key once they are right. The lock
 * and the card key's pickup share one redraw, of the zoom and then of the room.
 */
#include "engine/locks/sequence_lock.h"
#include "games/game5/room2/room2.h"

namespace game5 {

/// The table with the sardine tin, which six presses to left and right open on the card key.
class TinTableScene : public engine::SceneOf<Room2> {
 public:
  explicit TinTableScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewArwDeviceCheck(); });
    onZoomClick("card_key_btn", [this] { itemCardKeyCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewArwDeviceCheck(main_mc()["arrow_mc"]); }

  void viewArwDeviceCheck() {
    stage_mc.viewArwDeviceCheck(zoom_mc());
    // An open tin has no use for the arrows, so their display is left out once the lock has
    // passed.
    if (!root_mc.arrow_pass_lock) arrows_.show(zoom_mc());
  }

  void viewArwDeviceAllCheck() {
    viewArwDeviceCheck();
    stage_mc.viewRoomAllCheck();
  }

  void itemCardKeyCheck() {
    root_mc.itemGetSet(Item::card_key);
    viewArwDeviceAllCheck();
  }

  // The pattern "#_btn" gives L_btn and R_btn, to be pressed in the order L,R,R,L,R,L.
  engine::PressLock arrows_{
      *this,
      {root_mc.arrow_pass_lock, root_mc.arrow_pass_array, [this] { viewArwDeviceAllCheck(); }, "se_object01"},
      {"#_btn", {"L", "R"}}};
};

void registerTinTableScene(Registry& registry) { registry.add<TinTableScene>("シーン_テーブル_896"); }

}  // namespace game5
