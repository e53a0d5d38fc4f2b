#pragma once

namespace stage {
class Registry;
}

namespace engine {

/// Registers the controllers that several games share.
void registerSymbols(stage::Registry& registry);

}  // namespace engine
