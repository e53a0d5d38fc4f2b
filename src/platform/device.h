#pragma once

#include <string>

namespace platform {

/// A size in the screen's own pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

/// What is known of the device when the app starts.
struct Device {
  /// The part of the screen that the app has.
  ScreenSize screen;
  /// As the system writes it: "en", "ja_JP.UTF-8".
  std::string language;
};

}  // namespace platform
