#include "app/loop.h"

#include <chrono>

#include "stage/renderer.h"

namespace app {
namespace {

using Time = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr Time::duration kTick = Time::duration(std::chrono::seconds(1)) / stage::Stage::kFrameRate;
/// Left free before a tick, for the events that come meanwhile.
constexpr Time::duration kMargin = milliseconds(4);

/// Returns false when the app is to end.
bool handle(const platform::Window::Event& event, App& app, platform::Window& window, stage::Renderer& renderer) {
  using enum platform::Window::Event::Kind;
  stage::Stage& stage = app.stage();
  switch (event.kind) {
    case press:
      stage.pointerDown({event.x, event.y});
      break;
    case move:
      stage.pointerMove({event.x, event.y});
      break;
    case release:
      stage.pointerUp({event.x, event.y});
      break;
    case leave:
      stage.pointerLeave();
      break;
    case repaint:
      renderer.forgetScreen();
      stage.setScreenSize(window.size().width, window.size().height);
      break;
    case deactivate:
      app.deactivate();
      break;
    case activate:
      app.activate();
      break;
    case quit:
      return false;
  }
  return true;
}

}  // namespace

void runLoop(App& app, platform::Window& window) {
  stage::Stage& stage = app.stage();
  stage::Renderer renderer(window.renderer(), stage.package());
  Time::time_point next_tick = Time::now() + kTick;
  for (;;) {
    if (stage.dirty() && !stage.paused()) {
      renderer.draw(stage);
      window.present(renderer.changed());
    }
    window.showHandCursor(stage.handCursor());

    const bool ticking = app.needsTicks();
    // The time to the next tick readies pictures; while some are on their way, a still screen looks again each tick.
    const bool preparing = renderer.prepare(ticking ? next_tick - kMargin : Time::now() + kTick - kMargin);
    std::optional<milliseconds> patience;
    if (ticking) patience = std::chrono::ceil<milliseconds>(next_tick - Time::now());
    if (!ticking && preparing) patience = std::chrono::ceil<milliseconds>(kTick);
    for (auto event = window.wait(patience); event; event = window.wait(milliseconds(0))) {
      if (!handle(*event, app, window, renderer)) return;
    }

    const Time::time_point now = Time::now();
    if (!ticking) {
      next_tick = now + kTick;
    } else if (now >= next_tick) {
      app.tick();
      next_tick = std::max(next_tick + kTick, now);  // Time lost to a stall is not made up in a rush.
    }
  }
}

}  // namespace app
