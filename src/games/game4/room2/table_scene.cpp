/*
 * Shows the card on the table until it is taken, then redraws from the changed item state.
 */
#include "engine/scene.h"
#include "games/game4/room2/room2.h"

namespace game4 {

/// The tea table, with a card on it.
class TableScene : public engine::SceneOf<Room2> {
 public:
  explicit TableScene(Clip& clip) : SceneOf(clip) {
    onMainClick("card_btn", [this] { itemCardCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { stage_mc.viewTableCardCheck(main_mc()["card_mc"]); }

  void itemCardCheck() {
    // Face 3 is the odd face of pair 2, so card4 comes with it.
    root_mc.itemCardGetCheck(3);
    viewMainPlaceAllCheck();
  }
};

void registerTableScene(Registry& registry) { registry.add<TableScene>("シーン_テーブル_707"); }

}  // namespace game4
