#include "engine/locks/cell_lock.h"
#include "games/game1/room3/room3.h"

namespace game1 {

/// The sink with the knife, and the fridge with the lemon behind four digit wheels. The fridge is always found shut.
class KitchenScene : public engine::SceneOf<Room3> {
 public:
  explicit KitchenScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("cold", [this] { viewColdCloseCheck(); });
    zoomPlace("sink", [this] { viewSinkCheck(); });
    zoomPlace("input", [this] { wheels_.show(zoom_mc()); }).prevLeadsTo("cold");
    locked("cold_locked_btn");
    onZoomClick("cold_open_btn", [this] { coldOpenCheck(); });
    onZoomClick("cold_close_btn", [this] { coldCloseCheck(); });
    onZoomClick("lemon_btn", [this] { itemLemonCheck(); });
    onZoomClick("knife_btn", [this] { itemKnifeCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    viewColdLockCheck(main_mc()["cold_mc"]);
    stage_mc.viewLemonCheck(main_mc()["lemon_mc"]);
    stage_mc.viewKnifeCheck(main_mc()["knife_mc"]);
  }

  void viewColdLockCheck(Clip& fridge) const { root_mc.keta4_pass_lock ? fridge.show("unlock") : fridge.show(1); }

  void viewColdCloseCheck() {
    viewColdLockCheck(zoom_mc());
    stage_mc.viewLemonCheck(zoom_mc()["lemon_mc"]);
  }

  void viewColdOpenCheck() { root_mc.viewPrizeCheck(zoom_mc(), true, Item::lemon); }
  void viewSinkCheck() { stage_mc.viewKnifeCheck(zoom_mc()["knife_mc"]); }

  void coldOpenCheck() {
    viewColdOpenCheck();
    parent_mc.soundPlaySet("se_fridge_open");
  }

  void coldCloseCheck() {
    viewColdCloseCheck();
    parent_mc.soundPlaySet("se_fridge_close");
  }

  void itemLemonCheck() {
    root_mc.itemGetSet(Item::lemon);
    viewColdOpenCheck();
  }

  void itemKnifeCheck() {
    root_mc.itemGetSet(Item::knife);
    viewSinkCheck();
  }

  engine::WheelLock wheels_{
      *this,
      {root_mc.keta4_pass_lock, root_mc.keta4_pass_array, [this] { systemZoomPlaceMoveSet("cold"); }},
      root_mc.keta4_input_array};
};

void registerKitchenScene(Registry& registry) { registry.add<KitchenScene>("シーン_厨房_134"); }

}  // namespace game1
