#pragma once

#include "stage/clip.h"

namespace frame {

/// A set of icon buttons, `app1_btn` and on.
struct IconRow {
  static constexpr float kSize = 48;
  /// The largest that a first icon is drawn.
  static constexpr float kLargestSize = 72;

  int buttons = 0;
  float first_size = kSize;
};

/// Puts the maker's other apps on the icon buttons of `holder`, and hides the buttons that are left over.
void showAppIcons(stage::Clip& holder, IconRow row);

/// A strip of the maker's other apps, on the list screen or on a game's title.
class AppIntro : public stage::Controller {
 public:
  AppIntro(stage::Clip& clip, IconRow row);

 private:
  void startAppSet(IconRow row);
};

}  // namespace frame
