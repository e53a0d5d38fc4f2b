/*
 * Enters the second game's play controller, item viewer and four rooms in the registry, so that
 * its symbols find their classes.
 */
#include "games/game2/game2.h"

#include "games/game2/room1/room1.h"
#include "games/game2/room2/room2.h"
#include "games/game2/room3/room3.h"
#include "games/game2/room4/room4.h"

namespace game2 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_02_Quintabo_プレイ本体_244");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
  registerRoom4(registry);
}

}  // namespace game2
