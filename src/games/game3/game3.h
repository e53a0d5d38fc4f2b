#pragma once

#include "stage/registry.h"

/// Rendisca, the fruit and juice shop. docs/games/game3.md explains its puzzles.
namespace game3 {

void registerSymbols(stage::Registry& registry);

}  // namespace game3
