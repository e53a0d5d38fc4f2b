#include "engine/locks/cell_lock.h"
#include "games/game4/room1/room1.h"

namespace game4 {

/// The chocolate board. Each of its two patterns holds a niche of room 3 open for as long as it is shown.
class BoardScene : public engine::SceneOf<Room1> {
 public:
  explicit BoardScene(Clip& clip) : SceneOf(clip) {}

 private:
  void viewMainPlaceCheck() override {
    root_mc.viewBlockDeviceCheck(main_mc());
    pieces_.show(main_mc());
  }

  void deviceBtnClick() {
    root_mc.viewBlockDeviceCheck(main_mc());
    stage_mc.viewRoomAllCheck();
    if (root_mc.checkerBlockDeviceLeftUnlock() || root_mc.checkerBlockDeviceRightUnlock()) {
      parent_mc.soundPlaySet("se_unlock01");
    }
  }

  engine::CellRow pieces_{
      *this, root_mc.block_input_array, {.up = "b#_btn", .stepped = [this](int) { deviceBtnClick(); }}};
};

void registerBoardScene(Registry& registry) { registry.add<BoardScene>("シーン_ブロック装置_657"); }

}  // namespace game4
