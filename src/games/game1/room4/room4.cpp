/*
 * Draws the window, the register and the frog from item states and the register's lock flag. The
 * room's clips and the scenes share these methods, so a change made in a scene appears in both
 * once they are redrawn.
 */
#include "games/game1/room4/room4.h"

#include "engine/scene.h"

namespace game1 {

Room4::Room4(Clip& clip) : RoomViewOf(clip, {"door", "window", "register", "shelf", "frog"}) {
  stateClip("window_mc", [this](Clip& window) { viewWindowCheck(window); });
  stateClip("register_mc", [this](Clip& till) { viewRegisterCheck(till); });
  stateClip("frog_mc", [this](Clip& frog) { viewFrogCheck(frog); });
}

void Room4::viewWindowCheck(Clip& clip) const {
  // Spray comes before squeegee: unsprayed shows the first frame, sprayed "bubble", sprayed and
  // wiped "hint".
  if (!root_mc.checkerUsedItem(Item::spray)) return clip.show(1);
  clip.show(root_mc.checkerUsedItem(Item::squeegee) ? "hint" : "bubble");
}

void Room4::viewRegisterCheck(Clip& clip) const {
  // Until the key is turned and the code entered, the register looks just as it does at the
  // keyhole.
  if (!checkerRegisterKeyTurn() || !root_mc.regi_pass_lock) return viewRegisterKeyholeCheck(clip);
  root_mc.viewPrizeCheck(clip, true, Item::chain);
}

void Room4::viewRegisterKeyholeCheck(Clip& clip) const {
  // Turned is tested first: a turned key is no longer in the used state, so the line below would
  // draw it as not inserted.
  if (checkerRegisterKeyTurn()) return clip.show("input");
  viewStateCheck(clip, checkerRegisterKeyInsert(), "key");
}

void Room4::viewRegisterCasherCheck(Clip& clip) const {
  viewStateCheck(clip, root_mc.checkerGetItem(Item::chain), "empty");
}

void Room4::viewFrogCheck(Clip& clip) const {
  root_mc.viewPrizeCheck(clip, root_mc.checkerUsedItem(Item::signboard), Item::escape_key);
}

void registerRoom4(Registry& registry) {
  registry.add<Room4>("部屋04本体_177");
  registerWindowScene(registry);
  registerRegisterScene(registry);
  registry.add<engine::Scene>("シーン_棚_198");  // The shelf is only looked at.
  registerFrogScene(registry);
}

}  // namespace game1
