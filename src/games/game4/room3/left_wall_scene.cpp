/*
 * Shows the two niches and the ghost jars in close-up and lets their contents be taken. The niches
 * depend on the board in room 1, while the jars depend on the faces turned here. Taking an item
 * changes its state first, then redraws the open zoom and the room, so that both lose the item
 * together.
 */
#include "engine/locks/cell_lock.h"
#include "games/game4/room3/room3.h"

namespace game4 {

/// The two niches, the portrait, and three ghost jars, each of which stands open while the faces make its pattern.
class LeftWallScene : public engine::SceneOf<Room3> {
 public:
  explicit LeftWallScene(Clip& clip) : SceneOf(clip) {
    zoomPlace("niche_L", [this] { stage_mc.viewNicheLeftCheck(zoom_mc()); });
    zoomPlace("frame");
    zoomPlace("niche_R", [this] { stage_mc.viewNicheRightCheck(zoom_mc()); });
    zoomPlace("ghost", [this] { viewGhostCheck(); });
    zoomPlace("L").prevLeadsTo("ghost");
    // The centre jar holds parts2, so this place needs a draw callback where L and R have none.
    // Going back from a jar leads to the row of ghosts.
    zoomPlace("C", [this] { viewGhostCenterCheck(); }).prevLeadsTo("ghost");
    zoomPlace("R").prevLeadsTo("ghost");
    locked("niche_locked_btn");
    onZoomClick("scissors_btn", [this] { itemScissorsCheck(); });
    onZoomClick("card_btn", [this] { itemCardCheck(); });
    onZoomClick("parts_btn", [this] { itemPartsCheck(); });
  }

 private:
  void viewMainPlaceCheck() override {
    stage_mc.viewNicheLeftCheck(main_mc()["niche_L_mc"]);
    stage_mc.viewNicheRightCheck(main_mc()["niche_R_mc"]);
    stage_mc.viewGhostDeviceCheck(main_mc()["ghost_mc"]);
  }

  void viewGhostCheck() {
    stage_mc.viewGhostDeviceCheck(zoom_mc());
    ghosts_.show(zoom_mc());
  }

  void viewGhostCenterCheck() { stage_mc.viewGhostPartsCheck(zoom_mc()["parts_mc"]); }

  void ghostBtnClick() {
    stage_mc.viewGhostDeviceCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
    // One row of faces is compared with three different patterns, so at most one jar matches and
    // the sound plays once at most. Faces 2,1,3 open the first jar, and a further step can shut it
    // again.
    for (int ghost = 1; ghost <= root_mc.ghost_input_array.size(); ++ghost) {
      if (stage_mc.checkerGhostDeviceUnlock(ghost)) parent_mc.soundPlaySet("se_unlock01");
    }
  }

  void itemScissorsCheck() {
    root_mc.itemGetSet(Item::scissors);
    stage_mc.viewNicheLeftCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void itemCardCheck() {
    // Face 1 stands for the whole pair, so card2 is given as well.
    root_mc.itemCardGetCheck(1);
    stage_mc.viewNicheRightCheck(zoom_mc());
    stage_mc.viewRoomAllCheck();
  }

  void itemPartsCheck() {
    root_mc.itemGetSet(Item::parts2);
    viewGhostCenterCheck();
    stage_mc.viewRoomAllCheck();
  }

  engine::CellRow ghosts_{
      *this, root_mc.ghost_input_array, {.up = "ghost#_btn", .stepped = [this](int) { ghostBtnClick(); }}};
};

void registerLeftWallScene(Registry& registry) { registry.add<LeftWallScene>("シーン_左壁_734"); }

}  // namespace game4
