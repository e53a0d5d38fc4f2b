#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "platform/desktop/html_page.h"
#include "platform/http.h"

namespace platform {

/// A web view that downloads a page with its pictures and style sheets, and has it built as work. It keeps only what
/// is built, the page's picture and its links, and of what arrives for a load only what the page can draw.
class HtmlView final : public WebView {
 public:
  HtmlView(Http& http, Work& work) : http_(http), work_(work) {}

  bool supported() const override;
  void setListener(Listener* listener) override;
  void load(const std::string& url) override;
  void poll() override;
  std::string title() const override { return shown_ ? shown_->title : ""; }
  void setViewport(Viewport viewport) override { viewport_ = viewport; }
  Image draw() override { return shown_ ? shown_->image : Image{}; }
  void tap(int x, int y) override;

  /// What has arrived for the load under way; null between loads.
  const PageSource* arriving() const { return load_ ? &load_->source : nullptr; }

 private:
  using Time = std::chrono::steady_clock;

  /// From the page's download to its last build.
  struct Load {
    Time::time_point deadline;
    Viewport viewport;
    PageSource source;
    /// Of every style sheet in the source.
    std::size_t sheet_text = 0;
    /// Pictures and style sheets by address, with whether each is a picture: those waiting their turn, those on their
    /// way and the pictures being decoded.
    std::deque<std::pair<std::string, bool>> waiting;
    std::map<std::string, Http::Download> downloads;
    std::map<std::string, Work::Job> decoding;
    Work::Job building;
  };

  void build();
  void built(std::optional<BuiltPage> page);
  /// Starts what waits, as far as there is room for it, and builds once nothing more is to come.
  void fetchMore();
  void keepSheet(const std::string& url, std::string_view text);
  void decode(const std::string& url, std::string bytes);
  /// Ends the load as failed if it is past its deadline.
  bool overran();
  void fail();

  Http& http_;
  Work& work_;
  Listener* listener_ = nullptr;
  Viewport viewport_;
  std::optional<BuiltPage> shown_;
  std::unique_ptr<Load> load_;
};

}  // namespace platform
