/*
 * Registers the play, then passes the same registry to the item viewer and the four rooms, which
 * add their own scenes.
 */
#include "games/game5/game5.h"

#include "games/game5/room1/room1.h"
#include "games/game5/room2/room2.h"
#include "games/game5/room3/room3.h"
#include "games/game5/room4/room4.h"

namespace game5 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_05_Lisquomet_プレイ本体_862");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
  registerRoom4(registry);
}

}  // namespace game5
