#pragma once

#include <cstdint>

#include "frame/frame.h"
#include "platform/ads.h"

namespace frame {

/// Decides when ads are asked for and shown, and gives them their place on the stage. Where ads are not supported it
/// does nothing.
class AdControl final : private platform::Ads::Display {
 public:
  AdControl(stage::Clip& clip, const Context& context);
  AdControl(const AdControl&) = delete;
  ~AdControl();

  /// Asks for the banner, and asks again ten seconds after each failure.
  void adnetStartSet();

  /// Asks for an interstitial, unless one is ready.
  void adnetInterstitialLoading();
  /// Whether one is ready, and more than three minutes have passed since the last was shown.
  bool checkerAdnetInterstitialReady() const;
  void adnetInterstitialViewCheck();

  /// 1 asks for a smart banner.
  int smart_banner_flag = 0;

 private:
  static constexpr std::int64_t adnet_interstitial_pass_time = 3 * 60 * 1000;

  void adnetOnFailedReceiveSet();
  void adnetErrorTimerCheck();
  void showBanner(const platform::Image& picture, platform::Ads::Banner kind) override;
  void showInterstitial(const platform::Image& picture) override;
  platform::PictureBox bannerBox(platform::Ads::Banner kind) const override;
  platform::PictureBox interstitialBox() const override;

  stage::Clip& ads_mc;
  const Context& context_;
  platform::Ads& ads_;
  int adnet_error_cnt = 0;
  std::int64_t adnet_interstitial_date = 0;
};

}  // namespace frame
