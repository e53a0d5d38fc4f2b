/*
 * Turns an ad unit into a picture in two steps, a download and then a decoding, and passes it to
 * the Display: a banner on arrival, an interstitial when asked for. Call initialise before loading
 * either, since display_ is null until then.
 */
#include "platform/desktop/hosted_ads.h"

#include <utility>

#include "platform/url.h"

namespace platform {

void HostedAds::initialise(std::string banner_unit, Display& display, std::function<void()> on_failed) {
  banner_unit_ = std::move(banner_unit);
  display_ = &display;
  on_failed_ = std::move(on_failed);
}

// CurlHttp holds its transfers weakly, so letting go of a download also keeps its callback from
// running.
void HostedAds::shutDown() {
  banner_request_ = {};
  interstitial_request_ = {};
  interstitial_.reset();
}

void HostedAds::showBanner(Banner kind) {
  const char* format = kind == Banner::smart ? "smart_banner" : "banner";
  fetch(banner_request_, banner_unit_, format, display_->bannerBox(kind), [this, kind](auto picture) {
    if (picture) {
      display_->showBanner(*picture, kind);
    } else {
      on_failed_();
    }
  });
}

// A failure is not reported: it leaves interstitial_ empty, even if an earlier picture was waiting
// there.
void HostedAds::loadInterstitial(const std::string& unit) {
  fetch(interstitial_request_, unit, "interstitial", display_->interstitialBox(),
        [this](auto picture) { interstitial_ = std::move(picture); });
}

void HostedAds::showInterstitial() {
  // Emptied before the display is called, so one load is shown at most once.
  if (const auto picture = std::exchange(interstitial_, std::nullopt)) display_->showInterstitial(*picture);
}

void HostedAds::requestAdvertisingId(std::function<void(const std::optional<std::string>&)> on_arrival) {
  on_arrival(options_.advertising_id);
}

void HostedAds::fetch(Request& request, const std::string& unit, const char* format, PictureBox box,
                      std::function<void(std::optional<Image>)> done) {
  // Lets go of the previous picture's decoding before the new download replaces the old one. The
  // callback may hold `request` by reference because both requests are members.
  request.decoding.reset();
  request.download = http_.fetch({options_.host + "/ad?unit=" + percentEncoded(unit) + "&format=" + format},
                                 [this, &request, box, done](auto answer) {
                                   if (!answer) return done(std::nullopt);
                                   request.decoding = decodeElsewhere(work_, std::move(answer->body), box, done);
                                 });
}

}  // namespace platform
