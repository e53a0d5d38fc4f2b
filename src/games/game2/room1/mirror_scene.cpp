/*
 * Runs the tilting puzzle in close view and hands over the scoop. Progress lives in the play
 * object's flag, so the mirrors drawn by the rooms follow it.
 */
#include "engine/locks/sequence_lock.h"
#include "games/game2/room1/room1.h"

namespace game2 {

/// The mirror, which reflects the terrace door and frees the scoop after six tilts.
class MirrorScene : public engine::SceneOf<Room1> {
 public:
  explicit MirrorScene(Clip& clip) : SceneOf(clip) {
    onMainClick("scoop_btn", [this] { itemTakeSet(Item::scoop); });
  }

 private:
  void viewMainPlaceCheck() override {
    root_mc.viewMirrorCheck(main_mc());
    // The frame is chosen first; the tilt lock is then shown just while the puzzle is unsolved.
    if (!root_mc.mirror_pass_lock) tilts_.show(main_mc());
  }

  // Reached through the callback given to tilts_, since viewMainPlaceCheck does not draw the door
  // itself.
  void viewTerraceDoorCheck() { root_mc.viewTerraceDoorCheck(main_mc()["mirror_mc.door_mc"]); }

  engine::TiltLock tilts_{*this,
                          {root_mc.mirror_pass_lock, root_mc.mirror_pass_array, [this] { viewMainPlaceAllCheck(); }},
                          "mirror_mc",
                          [this] { viewTerraceDoorCheck(); }};
};

void registerMirrorScene(Registry& registry) { registry.add<MirrorScene>("シーン_鏡_257"); }

}  // namespace game2
