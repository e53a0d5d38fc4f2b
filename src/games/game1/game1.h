#pragma once

#include "stage/registry.h"

/// Morvelle, the café. docs/games/game1.md explains its puzzles.
namespace game1 {

void registerSymbols(stage::Registry& registry);

}  // namespace game1
