#pragma once

#include "stage/registry.h"

/// Dravenna, the patisserie. docs/games/game6.md explains its puzzles.
namespace game6 {

void registerSymbols(stage::Registry& registry);

}  // namespace game6
