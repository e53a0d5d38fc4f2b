#pragma once

#include "platform/ads.h"
#include "platform/http.h"

namespace platform {

struct AdOptions {
  /// With none, ads are not supported.
  std::string host;
  /// A desktop has none.
  std::optional<std::string> advertising_id;
};

/// Ads that are plain pictures, each fetched from HOST/ad?unit=UNIT&format=FORMAT and decoded as work.
class HostedAds final : public Ads {
 public:
  HostedAds(Http& http, Work& work, AdOptions options) : http_(http), work_(work), options_(std::move(options)) {}

  bool supported() const override { return !options_.host.empty(); }
  void initialise(std::string banner_unit, Display& display, std::function<void()> on_failed) override;
  void shutDown() override;
  void showBanner(Banner kind) override;
  void loadInterstitial(const std::string& unit) override;
  bool interstitialReady() const override { return interstitial_.has_value(); }
  void showInterstitial() override;
  void requestAdvertisingId(std::function<void(const std::optional<std::string>&)> on_arrival) override;

 private:
  /// The download, and then the decoding.
  struct Request {
    Http::Download download;
    Work::Job decoding;
  };

  void fetch(Request& request, const std::string& unit, const char* format, PictureBox box,
             std::function<void(std::optional<Image>)> done);

  Http& http_;
  Work& work_;
  AdOptions options_;
  std::string banner_unit_;
  Display* display_ = nullptr;
  std::function<void()> on_failed_;
  Request banner_request_;
  Request interstitial_request_;
  std::optional<Image> interstitial_;
};

}  // namespace platform
