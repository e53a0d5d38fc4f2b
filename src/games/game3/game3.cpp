/*
 * Registers the play clip, the item viewer and three rooms, tying each clip's class to its symbol
 * name.
 */
#include "games/game3/game3.h"

#include "games/game3/room1/room1.h"
#include "games/game3/room2/room2.h"
#include "games/game3/room3/room3.h"

namespace game3 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_03_Rendisca_プレイ本体_460");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
}

}  // namespace game3
