#pragma once

#include "app/app.h"
#include "platform/window.h"

namespace app {

/// Runs the app in a window until the player closes it. It draws only what has changed, and sleeps while nothing moves.
void runLoop(App& app, platform::Window& window);

}  // namespace app
