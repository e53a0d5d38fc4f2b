#pragma once

#include "frame/frame.h"
#include "stage/stage.h"

namespace app {

/// The whole app on a given platform, with no loop of its own: whoever owns it ticks it, feeds its stage the pointer
/// and draws that stage.
class App {
 public:
  /// Starts on the first frame of the logo. The platform's parts and the package must outlast it.
  App(const platform::Platform& platform, platform::Settings settings, const stage::Package& package,
      stage::Stage::FaultHandler on_fault = {});

  stage::Stage& stage() { return stage_; }

  /// A twenty-fourth of a second: completes the downloads that are over, and moves the stage on a frame.
  void tick();

  /// Whether a tick would do anything. While not, the app may sleep until the next event.
  bool needsTicks() const;

  /// The app has gone to the background, or has come back.
  void deactivate();
  void activate();

 private:
  frame::Context context_;
  stage::Registry registry_;
  stage::Stage stage_;
};

}  // namespace app
