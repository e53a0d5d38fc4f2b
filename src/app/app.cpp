/*
 * Ties a stage to the platform: construction fills the registry and starts the stage, and each
 * tick polls downloads, work and web view before the stage moves, so that finished results can
 * count in that same frame.
 */
#include "app/app.h"

#include "games/games.h"
#include "platform/http.h"
#include "platform/web_view.h"
#include "platform/work.h"

namespace app {

App::App(const platform::Platform& platform, platform::Settings settings, const stage::Package& package,
         stage::Stage::FaultHandler on_fault)
    : context_{platform, std::move(settings)}, stage_(package, registry_) {
  frame::registerAll(registry_, context_);
  games::registerAll(registry_);
  stage_.onFault(std::move(on_fault));
  stage_.setScreenSize(platform.device.screen.width, platform.device.screen.height);
  // Last, so that the first frame finds the registry, fault handler and screen size in place.
  stage_.start();
}

void App::tick() {
  context_.platform.http.poll();
  context_.platform.work.poll();
  context_.platform.web_view.poll();
  stage_.tick();
}

// Only tick() polls, so even a still stage needs ticks until downloads and work are over.
bool App::needsTicks() const {
  return stage_.needsTicks() || context_.platform.http.busy() || context_.platform.work.busy();
}

void App::deactivate() {
  stage_.pointerLeave();
  frame::deactivate(stage_);
}

void App::activate() {
  frame::activate(stage_);
  stage_.invalidate();
}

}  // namespace app
