/*
 * Hands out the knife at the sink and the lemon from the locked fridge. The fridge helper works
 * the digit lock and calls back here to draw the door shut or open, while the main view shows just
 * the shut door, locked or unlocked.
 */
#include "engine/fridge.h"
#include "games/game1/room3/room3.h"

namespace game1 {

/// The sink with the knife, and the fridge with the lemon behind four digit wheels. The fridge is always found shut.
class KitchenScene : public engine::SceneOf<Room3> {
 public:
  explicit KitchenScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("sink", [this] { viewSinkCheck(); });
    onZoomClick("lemon_btn", [this] { itemLemonCheck(); });
    onZoomClick("knife_btn", [this] { itemKnifeCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    viewColdLockCheck(main_mc()["cold_mc"]);
    stage_mc.viewLemonCheck(main_mc()["lemon_mc"]);
    stage_mc.viewKnifeCheck(main_mc()["knife_mc"]);
  }

  // Serves both the main view and the zoom. Solving the lock changes how the shut door looks; it
  // does not open it here.
  void viewColdLockCheck(Clip& fridge) const { root_mc.keta4_pass_lock ? fridge.show("unlock") : fridge.show(1); }

  void viewColdCloseCheck() {
    viewColdLockCheck(zoom_mc());
    stage_mc.viewLemonCheck(zoom_mc()["lemon_mc"]);
  }

  // Passes true because this view is drawn only with the door open, whatever the lock flag says.
  void viewColdOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::lemon); }
  void viewSinkCheck() { stage_mc.viewKnifeCheck(zoom_mc()["knife_mc"]); }

  void itemLemonCheck() {
    root_mc.itemGetSet(Item::lemon);
    // Draws the open view again, so that the door stays open after the lemon is taken.
    viewColdOpenCheck();
  }

  void itemKnifeCheck() {
    root_mc.itemGetSet(Item::knife);
    viewSinkCheck();
  }

  // The first callback draws the shut door, the second the open one; swapping them would show the
  // lemon too early.
  engine::Fridge fridge_{*this,
                         root_mc.keta4_pass_lock,
                         root_mc.keta4_pass_array,
                         root_mc.keta4_input_array,
                         {[this] { viewColdCloseCheck(); }, [this] { viewColdOpenCheck(); }}};
};

void registerKitchenScene(Registry& registry) { registry.add<KitchenScene>("シーン_厨房_134"); }

}  // namespace game1
