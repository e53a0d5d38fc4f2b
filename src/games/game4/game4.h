#pragma once

#include "stage/registry.h"

/// Vantobri, the haunted sweet shop. docs/games/game4.md explains its puzzles.
namespace game4 {

void registerSymbols(stage::Registry& registry);

}  // namespace game4
