#pragma once

#include <optional>
#include <string>

#include "frame/frame.h"
#include "platform/web_view.h"
#include "stage/stage.h"

namespace frame {

/// The label of the header strip on a screen of this size; null if the screen is too short to have one.
const char* headerLayoutFor(platform::ScreenSize screen);

/// The strip that a tall screen shows above the app: the maker's header page or, failing that, a fallback banner.
class HeaderStrip final : private platform::WebView::Listener {
 public:
  HeaderStrip(stage::Clip& clip, const Context& context);
  HeaderStrip(const HeaderStrip&) = delete;
  ~HeaderStrip();

  /// Once, at the start. With no strip to make room for, the app area lies in the middle of the screen.
  void chooseLayout();

  void onLoadAdvertisingId(const std::optional<std::string>& id);

  /// The banner changes at once, and the page at its next load.
  void setLanguage(const std::string& code);

  /// Back to the state before any answer.
  void resetView() { view_mc().show(1); }

  /// Loads the page afresh, and starts the count to its reload.
  void webViewStartCheck();

  /// Ticks between reloads. Less than a minute's worth means never.
  int header_rotation_time = 120 * stage::Stage::kFrameRate;

 private:
  void webViewTimerCheck();
  void webViewLoadStart();
  void webViewLoadComplete() override;
  void webViewLoadErrorCheck() override;
  bool webViewLinkBtnClick(const std::string& url) override;
  void webViewLoadErrorSet();
  void showFallbackBanner();
  /// In the strip's coordinates. An empty one hides the page.
  void setViewport(stage::Rect rect);
  /// Shows what the web view last built, in the viewport.
  void drawPage();

  stage::Clip& view_mc() const { return header_mc["view_mc"]; }

  stage::Clip& header_mc;
  stage::Clip& page_mc;
  const Context& context_;
  platform::WebView& webView;
  const std::string webview_url;
  std::string app_version = "1.0";
  std::string language_code;
  int webview_rotation = 0;
  int header_timer_cnt = 0;
  /// Whether the load under way is the strip's own, and not one that a link began. Only those are tested.
  bool own_load_ = false;
  /// Where the page shows, in the strip's coordinates.
  stage::Rect page_rect_;
  /// The same while it shows, and empty while it is hidden.
  stage::Rect viewport_;
};

}  // namespace frame
