/*
 * Fills one registry with the engine's symbols and then those of the six games; a further game
 * needs both its include and its call here.
 */
#include "games/games.h"

#include "engine/engine.h"
#include "games/game1/game1.h"
#include "games/game2/game2.h"
#include "games/game3/game3.h"
#include "games/game4/game4.h"
#include "games/game5/game5.h"
#include "games/game6/game6.h"

namespace games {

void registerAll(stage::Registry& registry) {
  engine::registerSymbols(registry);
  game1::registerSymbols(registry);
  game2::registerSymbols(registry);
  game3::registerSymbols(registry);
  game4::registerSymbols(registry);
  game5::registerSymbols(registry);
  game6::registerSymbols(registry);
}

}  // namespace games
