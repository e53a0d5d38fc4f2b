/*
 * Binds three clips in the room's picture to the play object's view rules, and registers the room
 * with its three scenes. The glasses, mirror and trash box therefore follow progress made
 * elsewhere.
 */
#include "games/game2/room1/room1.h"

namespace game2 {

Room1::Room1(Clip& clip) : RoomViewOf(clip, {"mirror", "window", "vase"}) {
  stateClip("glasses_mc", [this](Clip& glasses) { root_mc.viewItemVisibleCheck(glasses, Item::glasses_close); });
  stateClip("mirror_mc", [this](Clip& mirror) { root_mc.viewFarMirrorCheck(mirror); });
  stateClip("trash_box_mc", [this](Clip& box) { root_mc.viewTrashBoxCheck(box); });
}

void registerRoom1(Registry& registry) {
  registry.add<Room1>("部屋01本体_249");
  registerMirrorScene(registry);
  registerWindowScene(registry);
  registerVaseScene(registry);
}

}  // namespace game2
