#include "engine/scene.h"
#include "games/game4/room5/room5.h"

namespace game4 {

/// The glass cabinet, whose plate takes the sweets and lets the flags down. It is always found shut.
class CabinetScene : public engine::SceneOf<Room5> {
 public:
  explicit CabinetScene(Clip& clip) : SceneOf(clip) {
    onMainClick("cabinet_open_btn", [this] { cabinetOpenCheck(); });
    onMainClick("cabinet_close_btn", [this] { cabinetCloseCheck(); });
    onMainClick("sweets_set_btn", [this] { cabinetSweetsSetCheck(); });
    onMainClick("sweets_get_btn", [this] { cabinetSweetsGetCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { viewCabinetCloseCheck(); }
  void viewCabinetCloseCheck() { viewStateCheck(main_mc(), stage_mc.checkerFlagsDown(), "flags"); }
  void viewCabinetOpenCheck() { main_mc().show(stage_mc.checkerFlagsDown() ? "sweets" : "empty"); }

  void viewCabinetOpenAllCheck() {
    viewCabinetOpenCheck();
    stage_mc.viewRoomAllCheck();
  }

  void cabinetOpenCheck() {
    viewCabinetOpenCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void cabinetCloseCheck() {
    viewCabinetCloseCheck();
    parent_mc.soundPlaySet("se_open01");
  }

  void cabinetSweetsSetCheck() {
    root_mc.itemUseCheck(Item::sweets, "se_object01", [this] { viewCabinetOpenAllCheck(); });
  }

  // The sweets come back only for the sake of the key under them.
  void cabinetSweetsGetCheck() {
    if (root_mc.checkerGetItem(Item::key)) return;
    root_mc.itemGetSet(Item::sweets);
    viewCabinetOpenAllCheck();
  }
};

void registerCabinetScene(Registry& registry) { registry.add<CabinetScene>("シーン_戸棚_805"); }

}  // namespace game4
