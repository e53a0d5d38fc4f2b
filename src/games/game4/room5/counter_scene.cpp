#include "engine/scene.h"
#include "games/game4/room5/room5.h"

namespace game4 {

/// Three bags, of which one is open at a time. Two hold the halves of a clue, and the right one a card.
class CounterScene : public engine::SceneOf<Room5> {
 public:
  explicit CounterScene(Clip& clip) : SceneOf(clip) {
    onMainClick("bag_L_open_btn", [this] { main_mc().show("L"); });
    onMainClick("bag_C_open_btn", [this] { main_mc().show("C"); });
    onMainClick("bag_R_open_btn", [this] { viewRightBagOpenCheck(); });
    onMainClick("bag_close_btn", [this] { main_mc().show(1); });
    onMainClick("card_btn", [this] { itemCardCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewFlagsAllCheck(main_mc()["flags_mc"]); }
  void viewRightBagOpenCheck() { main_mc().show(root_mc.checkerGetItem(Item::card5) ? "R" : "card"); }

  void itemCardCheck() {
    root_mc.itemCardGetCheck(5);
    viewRightBagOpenCheck();
  }
};

void registerCounterScene(Registry& registry) { registry.add<CounterScene>("シーン_カウンター_807"); }

}  // namespace game4
