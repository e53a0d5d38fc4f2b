#pragma once

#include <optional>

#include "platform/desktop/html_page.h"
#include "platform/http.h"

namespace platform {

/// A web view that downloads a page with its pictures and style sheets, and shows it as an HtmlPage.
class HtmlView final : public WebView {
 public:
  explicit HtmlView(Http& http) : http_(http) {}

  bool supported() const override;
  void setListener(Listener* listener) override;
  void load(const std::string& url) override;
  std::string title() const override { return title_; }
  void setViewport(Viewport viewport) override { viewport_ = viewport; }
  Image draw() override;
  void tap(int x, int y) override;

 private:
  bool showing() const { return shown_ && viewport_.width > 0 && viewport_.height > 0; }
  void fetchMissingOrComplete();

  Http& http_;
  Listener* listener_ = nullptr;
  Viewport viewport_;
  std::optional<PageSource> shown_;
  std::string title_;
  PageSource arriving_;
  std::map<std::string, Http::Download> downloads_;
};

}  // namespace platform
