#pragma once

#include "engine/play_controller.h"
#include "stage/registry.h"

/// The names that a game uses on nearly every line, for it to take into its own namespace.
namespace engine::vocabulary {

using engine::Answer;
using engine::Cells;
using engine::Counter;
using engine::Flag;
using engine::ItemKey;
using engine::ItemStates;
using engine::nameOf;
using engine::viewStateCheck;
using stage::Clip;
using stage::Registry;

}  // namespace engine::vocabulary
