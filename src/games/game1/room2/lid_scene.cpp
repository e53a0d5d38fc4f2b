/*
 * Lets the player fit the handle, open and shut the lid, and take the key set from under it. The
 * fitted handle is remembered through its item state, but the open lid exists only as what the
 * clip currently shows.
 */
#include "engine/scene.h"
#include "games/game1/room2/room2.h"

namespace game1 {

/// The lid in the floor, which opens once it has its handle. Every visit finds it shut.
class LidScene : public engine::SceneOf<Room2> {
 public:
  explicit LidScene(Clip& clip) : SceneOf(clip) {
    onMainClick("lid_handle_btn", [this] { lidHandleCheck(); });
    onMainClick("lid_open_btn", [this] { lidOpenCheck(); });
    onMainClick("lid_close_btn", [this] { lidCloseCheck(); });
    onMainClick("key_btn", [this] { itemKeyCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { viewLidCloseCheck(); }
  void viewLidCloseCheck() { stage_mc.viewLidCheck(main_mc()); }
  // Passes true for the opened state, since no flag records it.
  void viewLidOpenCheck() { root_mc.viewPrizeCheck(main_mc(), true, Item::key_set, "key"); }

  void lidHandleCheck() {
    root_mc.itemFitCheck(Item::handle, "se_object01", [this] { viewMainPlaceAllCheck(); });
  }

  void lidOpenCheck() {
    viewLidOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void lidCloseCheck() {
    viewLidCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void itemKeyCheck() {
    root_mc.itemGetSet(Item::key_set);
    // Redraws the open view, because viewMainPlaceCheck would shut the lid at once.
    viewLidOpenCheck();
  }
};

void registerLidScene(Registry& registry) { registry.add<LidScene>("シーン_フタ_122"); }

}  // namespace game1
