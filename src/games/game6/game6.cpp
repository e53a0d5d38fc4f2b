/*
 * Registers the play, then passes the same registry on to the item viewer and to rooms 1 to 4 in
 * turn.
 */
#include "games/game6/game6.h"

#include "games/game6/room1/room1.h"
#include "games/game6/room2/room2.h"
#include "games/game6/room3/room3.h"
#include "games/game6/room4/room4.h"

namespace game6 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_06_Dravenna_プレイ本体_1010");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
  registerRoom4(registry);
}

}  // namespace game6
