#pragma once

#include "stage/registry.h"

/// Quintabo, the ice-cream parlour. docs/games/game2.md explains its puzzles.
namespace game2 {

void registerSymbols(stage::Registry& registry);

}  // namespace game2
