/*
 * Takes the player from the card reader through the door into the staff room, where the colour
 * lock guards the plate and the basket holds the spray. The used card key records that the door is
 * unlocked; whether it stands open is not stored, so the views must restore it.
 */
#include "engine/locks/cell_lock.h"
#include "games/game1/room3/room3.h"

namespace game1 {

/// The door with the card reader, and the staff room behind it with the colour lock and the basket.
class StaffDoorScene : public engine::SceneOf<Room3> {
 public:
  explicit StaffDoorScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("reader");
    // The ordinary main view shows the door shut, so stepping back out of the staff room draws it
    // open.
    zoomPlace("staff", [this] { viewStaffCheck(); }).afterPrev([this] { viewDoorOpenCheck(); });
    // Colour and basket lie inside the staff room, so the way back from them leads there and not
    // to the door.
    zoomPlace("color", [this] { viewColorDeviceCheck(); }).prevLeadsTo("staff");
    zoomPlace("basket", [this] { viewBasketCheck(); }).prevLeadsTo("staff");
    locked("door_locked_btn");
    locked("color_locked_btn");
    onMainClick("door_open_btn", [this] { doorOpenCheck(); });
    onZoomClick("reader_unlock_btn", [this] { readerUnlockCheck(); });
    onZoomClick("plate_btn", [this] { itemPlateCheck(); });
    onZoomClick("spray_btn", [this] { itemSprayCheck(); });
  }

 private:
  void viewMainPlaceCheck() override { viewStateCheck(main_mc(), root_mc.checkerUsedItem(Item::card_key), "unlock"); }

  void viewDoorOpenCheck() {
    main_mc().show("open");
    // The colour device is visible through the open door and needs its present state as well.
    stage_mc.viewColorDeviceCheck(main_mc()["color_mc"]);
  }

  void viewStaffCheck() { stage_mc.viewColorDeviceCheck(zoom_mc()["color_mc"]); }
  void viewBasketCheck() { root_mc.viewItemVisibleCheck(zoom_mc()["spray_mc"], Item::spray); }

  void viewColorDeviceCheck() {
    stage_mc.viewColorDeviceCheck(zoom_mc());
    colors_.show(zoom_mc());
  }

  void doorOpenCheck() {
    viewDoorOpenCheck();
    parent_mc.soundPlaySet("se_door01");
  }

  void readerUnlockCheck() {
    // Redraws just the reader; the main view reads the card key's used state when it is next
    // drawn.
    root_mc.itemUseCheck(Item::card_key, "se_unlock02", [this] { zoom_mc().show("unlock"); });
  }

  void itemPlateCheck() {
    root_mc.itemGetSet(Item::plate);
    viewColorDeviceCheck();
  }

  void itemSprayCheck() {
    // With the squeegee already held, this gives the cleaner instead of the spray.
    root_mc.itemCleanerGetCheck(Item::spray);
    viewBasketCheck();
  }

  // Without a down button the cells step one way only. Button and picture share a name, so a cell
  // is changed by clicking its own picture.
  engine::CellLock colors_{*this,
                           {root_mc.color_pass_lock, root_mc.color_pass_array, [this] { viewColorDeviceCheck(); }},
                           root_mc.color_input_array,
                           {.up = "c#_btn", .picture = "c#_btn"},
                           "color_ok_btn"};
};

void registerStaffDoorScene(Registry& registry) { registry.add<StaffDoorScene>("シーン_ドア_155"); }

}  // namespace game1
