/*
 * Takes cards in the zoomed device and gives parts1 once the lock is solved. A placed card and a
 * solved lock lead to the same redraw of zoom and room, since Room3::viewCardDeviceCheck draws
 * both the slots and the prize.
 */
#include "engine/locks/slot_lock.h"
#include "games/game4/room3/room3.h"

namespace game4 {

/// The card device. A slot takes the face that is up, and the right three free the crank's arm.
class RightWallScene : public engine::SceneOf<Room3> {
 public:
  explicit RightWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("device", [this] { viewCardDeviceCheck(); });
    onZoomClick("parts_btn", [this] { itemPartsCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewCardDeviceCheck(main_mc()); }

  void viewCardDeviceCheck() {
    stage_mc.viewCardDeviceCheck(zoom_mc());
    slots_.show(zoom_mc());
  }

  void viewCardDeviceAllCheck() {
    stage_mc.viewCardDeviceCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void itemPartsCheck() {
    // With card_pass_lock set, getting parts1 also switches item slot 1 from its card to the chain
    // that parts1 begins.
    root_mc.itemGetSet(Item::parts1);
    viewCardDeviceAllCheck();
  }

  // The answer 4,5,2 needs pairs 2 and 1 on their even faces and pair 3 on its odd one.
  engine::SlotLock slots_{*this,
                          {root_mc.card_pass_lock, root_mc.card_pass_array, [this] { viewCardDeviceAllCheck(); }},
                          root_mc.card_input_array,
                          {.slot = "card#_btn",
                           .items = {Item::cards.begin(), Item::cards.end()},
                           .ok = "card_open_btn",
                           .changed = [this] { viewCardDeviceAllCheck(); }}};
};

void registerRightWallScene(Registry& registry) { registry.add<RightWallScene>("シーン_右壁_757"); }

}  // namespace game4
