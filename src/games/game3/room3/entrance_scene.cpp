#include <algorithm>

#include "engine/door_clip.h"
#include "games/game3/room3/room3.h"

namespace game3 {

/// The sliding door, which runs on two batteries and is always found shut; behind it the frog and the front door.
class EntranceScene : public engine::SceneOf<Room3> {
 public:
  explicit EntranceScene(Clip& clip) : SceneOf(clip) {
    locked("auto_locked_btn");
    onMainClick("auto_open_btn", [this] { autoDoorOpenCheck(); });

    zoomPlace("switch");
    onZoomClick("switch_open_btn", [this] { viewSwitchOpenCheck(); });
    onZoomClick("switch_close_btn", [this] { zoom_mc().show(1); });
    onZoomClick("switch_battery1_btn", [this] {
      if (!switchBatteryCheck()) zoom_mc().show(1);
    });
    onZoomClick("switch_battery2_btn", [this] { switchBatteryCheck(); });

    zoomPlace("door", [this] { stage_mc.viewFrogCheck(zoom_mc()["frog_mc"]); });
    zoomPlace("frog", [this] { stage_mc.viewFrogCheck(zoom_mc()); }).prevLeadsTo("door");
    locked("frog_locked_btn");
    onZoomClick("frog_tray_btn", [this] { frogTrayCheck(); });
    onZoomClick("special_card_btn", [this] { itemFromFrogSet(Item::special_card); });
    onZoomClick("juice_btn", [this] { itemFromFrogSet(Item::juice); });
    onZoomClick("escape_key_btn", [this] { itemFromFrogSet(Item::escape_key); });
  }

 private:
  /// Every way out leads through the main place, so this keeps the room's picture up to date too.
  void viewMainPlaceCheck() override {
    viewStateCheck(main_mc(), stage_mc.checkerPowered(), "unlock");
    stage_mc.viewFrogCheck(main_mc()["frog_mc"]);
    stage_mc.viewKeyCheck(main_mc()["key_mc"]);
    stage_mc.viewRoomAllCheck();
  }

  void viewSwitchOpenCheck() { zoom_mc().show(nameOf("b#", stage_mc.checkerBatteryCount())); }

  void viewFrogAllCheck() {
    stage_mc.viewFrogCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void autoDoorOpenCheck() {
    main_mc().show("open");
    parent_mc.soundPlaySet("se_auto_door");
  }

  /// Either bay takes either battery. Tells whether one went in.
  bool switchBatteryCheck() {
    return std::ranges::any_of(Room3::kBatteries, [this](ItemKey battery) {
      return root_mc.itemUseCheck(battery, "se_object01", [this] { viewSwitchOpenCheck(); });
    });
  }

  void frogTrayCheck() {
    const auto redraw = [this] { viewFrogAllCheck(); };
    if (root_mc.itemUseCheck(Item::juice, "se_open02", redraw)) return;
    root_mc.itemUseCheck(Item::juice_fix, "se_unlock01", redraw);
  }

  void itemFromFrogSet(ItemKey key) {
    root_mc.itemGetSet(key);
    viewFrogAllCheck();
  }
};

void registerEntranceScene(Registry& registry) {
  registry.add<EntranceScene>("シーン_出入口_578");
  registry.add<engine::DoorClip>("出入口03_ドア_582", engine::DoorClip::Frames{});
}

}  // namespace game3
