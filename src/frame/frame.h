#pragma once

#include "platform/platform.h"
#include "platform/settings.h"
#include "stage/registry.h"

namespace frame {

/// What the frame runs on.
struct Context {
  platform::Platform platform;
  platform::Settings settings;
};

/// Binds every symbol of the frame to its controller. The context must outlast the stage.
void registerAll(stage::Registry& registry, const Context& context);

/// The app has gone to the background, or has come back.
void deactivate(stage::Stage& stage);
void activate(stage::Stage& stage);

}  // namespace frame
