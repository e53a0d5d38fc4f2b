#pragma once

#include "frame/ad_control.h"

namespace frame {

/// Gives three seconds' warning on the list screen when an interstitial is due, and then shows it.
class InterstitialNotice : public stage::Controller {
 public:
  explicit InterstitialNotice(stage::Clip& clip);

 private:
  void startInterstitialSet();
  void viewInterstitialCloseSet();
  void viewInterstitialCheck();

  AdControl& ads_;
};

}  // namespace frame
