#pragma once

#include <optional>

#include "platform/desktop/html_page.h"
#include "platform/http.h"

namespace platform {

/// A web view that downloads a page with its pictures and style sheets, and has it built as work. It keeps only what
/// is built: the page's picture and its links.
class HtmlView final : public WebView {
 public:
  HtmlView(Http& http, Work& work) : http_(http), work_(work) {}

  bool supported() const override;
  void setListener(Listener* listener) override;
  void load(const std::string& url) override;
  std::string title() const override { return shown_ ? shown_->title : ""; }
  void setViewport(Viewport viewport) override { viewport_ = viewport; }
  Image draw() override { return shown_ ? shown_->image : Image{}; }
  void tap(int x, int y) override;

 private:
  void build();
  void built(std::optional<BuiltPage> page);

  Http& http_;
  Work& work_;
  Listener* listener_ = nullptr;
  Viewport viewport_;
  std::optional<BuiltPage> shown_;
  PageSource arriving_;
  std::map<std::string, Http::Download> downloads_;
  Work::Job building_;
};

}  // namespace platform
