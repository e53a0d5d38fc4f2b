#pragma once

#include "stage/registry.h"

/// Lisquomet, the crêperie. docs/games/game5.md explains its puzzles.
namespace game5 {

void registerSymbols(stage::Registry& registry);

}  // namespace game5
