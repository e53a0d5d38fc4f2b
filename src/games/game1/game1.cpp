/*
 * Enters the play controller, the item viewer and the four rooms with their scenes in the
 * registry, each under its symbol.
 */
#include "games/game1/game1.h"

#include "games/game1/room1/room1.h"
#include "games/game1/room2/room2.h"
#include "games/game1/room3/room3.h"
#include "games/game1/room4/room4.h"

namespace game1 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_01_Morvelle_プレイ本体_92");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
  registerRoom4(registry);
}

}  // namespace game1
