/*
 * Lets the coin be used on the scratch card in the zoom. The card counts as scratched when the
 * coin is used, and Room3 draws that for the main view, the zoom and the room alike, so all follow
 * from the one item.
 */
#include "engine/scene.h"
#include "games/game5/room3/room3.h"

namespace game5 {

/// The counter, where the coin uncovers the scratch card.
class CounterScene : public engine::SceneOf<Room3> {
 public:
  explicit CounterScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("scratch", [this] { viewScratchCheck(); });
    onZoomClick("scratch_coin_btn", [this] { scratchCoinCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewScratchCheck(main_mc()["scratch_mc"]); }
  void viewScratchCheck() { stage_mc.viewScratchCheck(zoom_mc()); }

  void scratchCoinCheck() {
    root_mc.itemUseCheck(Item::coin, "se_scratch", [this] {
      viewScratchCheck();
      stage_mc.viewRoomAllCheck();
    });
  }
};

void registerCounterScene(Registry& registry) { registry.add<CounterScene>("シーン_カウンター_948"); }

}  // namespace game5
