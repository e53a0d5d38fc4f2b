/*
 * Registers the play controller under its symbol name, then hands the registry to the item viewer
 * and the five rooms to add their own.
 */
#include "games/game4/game4.h"

#include "games/game4/room1/room1.h"
#include "games/game4/room2/room2.h"
#include "games/game4/room3/room3.h"
#include "games/game4/room4/room4.h"
#include "games/game4/room5/room5.h"

namespace game4 {

void registerSymbols(Registry& registry) {
  registry.add<Play>("_04_Vantobri_プレイ本体_624");
  registerItemViewer(registry);
  registerRoom1(registry);
  registerRoom2(registry);
  registerRoom3(registry);
  registerRoom4(registry);
  registerRoom5(registry);
}

}  // namespace game4
