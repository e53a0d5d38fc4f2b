#include "games/games.h"

namespace games {

void registerAll(stage::Registry&) {}

}  // namespace games
