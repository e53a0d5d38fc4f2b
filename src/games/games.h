#pragma once

namespace stage {
class Registry;
}

namespace games {

/// Registers the controllers of the engine and of every game.
void registerAll(stage::Registry& registry);

}  // namespace games
