/*
 * Asks the platform for banners and interstitials, and draws the pictures that come back. The
 * platform answers through the Display interface, where the box methods give the place of a
 * picture and the show methods draw it. A reported failure starts a count of ticks that ends in a
 * new banner request. An interstitial is loaded ahead of time, and shown only once it is ready and
 * the wait since the last one is over.
 */
#include "frame/ad_control.h"

#include <algorithm>

#include "frame/pictures.h"
#include "platform/clock.h"
#include "stage/stage.h"

namespace frame {
namespace {

constexpr int kRetryTicks = 10 * stage::Stage::kFrameRate;
constexpr float kCloseInset = 56;

/// Both lie in the band at the foot of the app area, which no screen puts a control in.
constexpr stage::Rect kStandardBanner{40, 1020, 640, 100};
constexpr stage::Rect kSmartBanner{0, 1008, 720, 112};

/// The largest rectangle of the picture's proportions in the middle of `area`.
stage::Rect fitted(const platform::Image& picture, const stage::Rect& area) {
  // The smaller ratio wins, so that neither side sticks out: a 300 by 250 picture in a 720 by 1120
  // area gets min(2.4, 4.48) = 2.4 and becomes 720 by 600.
  const float scale = std::min(area.width / picture.width, area.height / picture.height);
  const float width = picture.width * scale;
  const float height = picture.height * scale;
  return {area.centre().x - width / 2, area.centre().y - height / 2, width, height};
}

}  // namespace

AdControl::AdControl(stage::Clip& clip, const Context& context)
    : ads_mc(clip), context_(context), ads_(context.platform.ads) {
  ads_mc["interstitial_mc"].expectFrames({});
  if (ads_.supported()) ads_.initialise(context.settings.adnet_code, *this, [this] { adnetOnFailedReceiveSet(); });
}

AdControl::~AdControl() {
  // The platform was given this object as its display, and a callback that holds it, so it has to
  // stop before the object goes.
  if (ads_.supported()) ads_.shutDown();
}

void AdControl::adnetStartSet() {
  using enum platform::Ads::Banner;
  if (ads_.supported()) ads_.showBanner(smart_banner_flag == 1 ? smart : standard);
}

void AdControl::adnetOnFailedReceiveSet() {
  adnet_error_cnt = 0;
  ads_mc.onTick(
      this, [this] { adnetErrorTimerCheck(); }, stage::Ticking::background);
}

void AdControl::adnetErrorTimerCheck() {
  if (++adnet_error_cnt <= kRetryTicks) return;
  // The timer comes off before the request, so that a failure reported from within that request
  // can set it again.
  ads_mc.offTick(this);
  adnetStartSet();
}

void AdControl::adnetInterstitialLoading() {
  if (ads_.supported() && !ads_.interstitialReady()) ads_.loadInterstitial(context_.settings.adnet_interstitial_code);
}

bool AdControl::checkerAdnetInterstitialReady() const {
  // The comparison is strict, so at exactly 180000 ms the answer is still no. Before the first
  // showing the date is 0, and the time is measured from the clock's own zero.
  return ads_.supported() && ads_.interstitialReady() &&
         context_.platform.clock.milliseconds() - adnet_interstitial_date > adnet_interstitial_pass_time;
}

void AdControl::adnetInterstitialViewCheck() {
  if (!checkerAdnetInterstitialReady()) return;
  // The wait runs from the moment of asking, not from the moment the picture is drawn or closed.
  adnet_interstitial_date = context_.platform.clock.milliseconds();
  ads_.showInterstitial();
}

void AdControl::showBanner(const platform::Image& picture, platform::Ads::Banner kind) {
  showCopy(ads_mc["banner_mc"], picture, kind == platform::Ads::Banner::smart ? kSmartBanner : kStandardBanner);
}

platform::PictureBox AdControl::bannerBox(platform::Ads::Banner kind) const {
  // These must stay the rectangles that showBanner() draws into, or the picture is made for the
  // wrong size.
  return boxOnScreen(ads_mc, kind == platform::Ads::Banner::smart ? kSmartBanner : kStandardBanner);
}

platform::PictureBox AdControl::interstitialBox() const {
  platform::PictureBox box = boxOnScreen(ads_mc, ads_mc.stage().visibleArea());
  // The box is the whole visible area, while fitted() keeps the picture's proportions.
  box.keep_shape = true;
  return box;
}

void AdControl::showInterstitial(const platform::Image& picture) {
  stage::Clip& interstitial_mc = ads_mc["interstitial_mc"];
  interstitial_mc.show("show");
  const stage::Rect screen = ads_mc.stage().visibleArea();
  showCopy(interstitial_mc["image_mc"], picture, fitted(picture, screen));
  interstitial_mc["close_btn"].setPosition({screen.right() - kCloseInset, screen.y + kCloseInset});
  interstitial_mc["close_btn"].on(stage::Pointer::click, this, [&interstitial_mc] { interstitial_mc.show("none"); });
}

}  // namespace frame
