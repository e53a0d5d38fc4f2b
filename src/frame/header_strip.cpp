/*
 * Shows a web page in the header as a picture drawn on page_mc, with an error view to fall back
 * on. chooseLayout() has to come before webViewStartCheck(), because it sets the label and
 * measures the page's place that a load needs. The outcome of a load arrives through the listener
 * methods, where own_load_ tells the strip's own loads from those that the page starts. A timer
 * repeats the load, and an empty viewport_ means that no page is drawn.
 */
#include "frame/header_strip.h"

#include <utility>

#include "frame/language.h"
#include "frame/root.h"
#include "platform/links.h"
#include "platform/random.h"

namespace frame {
namespace {

// One minute in ticks. A header_rotation_time below this turns the rotation off.
constexpr int kShortestRotation = 60 * stage::Stage::kFrameRate;

}  // namespace

const char* headerLayoutFor(platform::ScreenSize screen) {
  // In whole numbers, so that a screen of exactly these proportions counts.
  const auto as_tall_as = [&](int width, int height) { return screen.height * width >= screen.width * height; };
  // Tallest first, as a tall screen passes the later tests too. At 720 by 1280, 1280 * 91 = 116480
  // is at least 720 * 160 = 115200, so it is "full". 720 by 1200 gives "smart_info", 720 by 1170
  // "info_only", and 720 by 1100 null.
  if (as_tall_as(91, 160)) return "full";
  if (as_tall_as(720, 1180)) return "smart_info";
  if (as_tall_as(720, 1167)) return "info_only";
  return nullptr;
}

HeaderStrip::HeaderStrip(stage::Clip& clip, const Context& context)
    : header_mc(clip),
      page_mc(clip.addChild("page_mc")),
      context_(context),
      webView(context.platform.web_view),
      webview_url(context.settings.web_host + "/app/tartuvo/header_" + Root::device_code + ".php") {
  webView.setListener(this);
  page_mc.on(stage::Pointer::click, this, [this](const stage::PointerEvent& event) {
    // From the stage into the header's own units, then relative to the page's corner: a click at
    // (100, 30) on a page placed at (40, 10) is a tap at (60, 20).
    const stage::Point point = header_mc.stageMatrix().inverse() * event.point;
    webView.tap(static_cast<int>(point.x - viewport_.x), static_cast<int>(point.y - viewport_.y));
  });
}

// The web view belongs to the platform, and must not keep a pointer to a strip that is gone.
HeaderStrip::~HeaderStrip() { webView.setListener(nullptr); }

void HeaderStrip::chooseLayout() {
  const char* layout = headerLayoutFor(context_.platform.device.screen);
  header_mc.setVisible(layout != nullptr);
  // A hidden strip still takes a label, so that the page's place below can be measured.
  header_mc.show(layout ? layout : "full");
  header_mc.expectFrames({});
  // The page's place, as the frame that shows it gives it, so that each load builds it for that place.
  view_mc().show("webview");
  page_rect_ = view_mc().bounds();
  if (layout) return view_mc().show(1);
  header_mc.stage().setAlignment(stage::Stage::Alignment::middle);
}

void HeaderStrip::onLoadAdvertisingId(const std::optional<std::string>& id) {
  // The id travels inside the ver parameter, so only loads started after this call carry it.
  if (id) app_version += "&adid=" + platform::percentEncoded(*id);
}

void HeaderStrip::setLanguage(const std::string& code) {
  language_code = code;
  relabel(header_mc, code);
}

void HeaderStrip::webViewStartCheck() {
  // A hidden strip takes this way too, but webViewLoadErrorSet() then returns at once. No timer is
  // set here, so nothing is loaded later.
  if (!header_mc.visible() || context_.settings.web_host.empty() || !webView.supported()) return webViewLoadErrorSet();
  header_timer_cnt = 0;
  header_mc.onTick(
      this, [this] { webViewTimerCheck(); }, stage::Ticking::background);
  setViewport({});
  webViewLoadStart();
}

void HeaderStrip::webViewTimerCheck() {
  // The old count is compared, so with a rotation time of 3600 the load comes on tick 3601. While
  // rotation is off the counter stands still.
  if (header_rotation_time < kShortestRotation || header_timer_cnt++ < header_rotation_time) return;
  header_timer_cnt = 0;
  webViewLoadStart();
}

void HeaderStrip::webViewLoadStart() {
  own_load_ = true;
  // The page is built at once for the place where it will show.
  webView.setViewport(
      {static_cast<int>(page_rect_.width), static_cast<int>(page_rect_.height), header_mc.stage().toScreen().a});
  // The growing c makes the address of each load differ from the last.
  webView.load(webview_url + "?c=" + std::to_string(++webview_rotation) + "&v=" + std::string(header_mc.label()) +
               "&ver=" + app_version + "&la=" + language_code);
}

void HeaderStrip::webViewLoadComplete() {
  // A load that the strip did not start, such as one after a tap, only needs a fresh drawing.
  if (!std::exchange(own_load_, false)) return drawPage();
  // A server's error page can load without trouble too, so only the expected title lets the page
  // show.
  if (webView.title() != context_.settings.check_page_title) return webViewLoadErrorSet();
  view_mc().show("webview");
  setViewport(page_rect_);
}

void HeaderStrip::webViewLoadErrorCheck() {
  // When a load that the page itself started fails, the page already drawn stays.
  if (std::exchange(own_load_, false)) webViewLoadErrorSet();
}

bool HeaderStrip::webViewLinkBtnClick(const std::string& url) {
  // Compared without query and fragment, so the header's own address with another ?c= stays in the
  // view. Any other address opens outside it, and false is returned.
  if (url.substr(0, url.find_first_of("?#")) == webview_url) return true;
  context_.platform.links.open(url);
  return false;
}

void HeaderStrip::webViewLoadErrorSet() {
  if (!header_mc.visible()) return;
  setViewport({});
  view_mc().show("error");
  if (header_mc.label() != "info_only") showFallbackBanner();
  relabel(header_mc, language_code);
}

void HeaderStrip::showFallbackBanner() {
  const auto& links = context_.settings.header_banner_array;
  // The number counts from 1, as it is also the frame of image_mc. The order of the links must
  // therefore match the order of the frames.
  const int number = context_.platform.random.pick(static_cast<int>(links.size()));
  const std::string& link = links[number - 1];
  const bool available = platform::isOpenableAddress(link);

  stage::Clip& banner_btn = view_mc()["banner_btn"];
  banner_btn["image_mc"].show(number);
  banner_btn["link_mc"].show(available ? "link" : "none");
  banner_btn.setButtonMode(available);
  // The link is held by reference. It lives in the settings of the context, which must outlast the
  // stage.
  banner_btn.on(stage::Pointer::click, this, [this, &link] { context_.platform.links.open(link); });
}

void HeaderStrip::setViewport(stage::Rect rect) {
  viewport_ = rect;
  drawPage();
}

void HeaderStrip::drawPage() {
  // An empty viewport gives an image without pixels, and the null that follows takes the old page
  // off the stage.
  auto picture = std::make_shared<const platform::Image>(viewport_.width > 0 ? webView.draw() : platform::Image{});
  page_mc.setImage(picture->pixels.empty() ? nullptr : picture, viewport_);
}

}  // namespace frame
