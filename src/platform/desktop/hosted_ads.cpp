#include "platform/desktop/hosted_ads.h"

#include <utility>

#include "platform/url.h"

namespace platform {

void HostedAds::initialise(std::string banner_unit, Display& display, std::function<void()> on_failed) {
  banner_unit_ = std::move(banner_unit);
  display_ = &display;
  on_failed_ = std::move(on_failed);
}

void HostedAds::shutDown() {
  banner_download_.reset();
  interstitial_download_.reset();
  interstitial_.reset();
}

void HostedAds::showBanner(Banner kind) {
  banner_download_ = fetch(banner_unit_, kind == Banner::smart ? "smart_banner" : "banner", [this, kind](auto picture) {
    if (picture) {
      display_->showBanner(*picture, kind);
    } else {
      on_failed_();
    }
  });
}

void HostedAds::loadInterstitial(const std::string& unit) {
  interstitial_download_ = fetch(unit, "interstitial", [this](auto picture) { interstitial_ = std::move(picture); });
}

void HostedAds::showInterstitial() {
  if (const auto picture = std::exchange(interstitial_, std::nullopt)) display_->showInterstitial(*picture);
}

void HostedAds::requestAdvertisingId(std::function<void(const std::optional<std::string>&)> on_arrival) {
  on_arrival(options_.advertising_id);
}

Http::Download HostedAds::fetch(const std::string& unit, const char* format,
                                std::function<void(std::optional<Image>)> done) {
  return http_.fetch({options_.host + "/ad?unit=" + percentEncoded(unit) + "&format=" + format},
                     [done](auto answer) { done(answer ? decodeImage(answer->body) : std::nullopt); });
}

}  // namespace platform
