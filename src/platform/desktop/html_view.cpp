#include "platform/desktop/html_view.h"

#include <utility>

#include "platform/desktop/page_font.h"

namespace platform {
namespace {

constexpr std::size_t kMostResources = 12;

/// For a page that is loaded before it has a viewport.
constexpr WebView::Viewport kTrialViewport{720, 112};

}  // namespace

bool HtmlView::supported() const { return PageFont::available(); }

void HtmlView::setListener(Listener* listener) {
  downloads_.clear();
  building_.reset();
  listener_ = listener;
}

void HtmlView::load(const std::string& url) {
  downloads_.clear();
  building_.reset();
  downloads_[url] = http_.fetch({url}, [this](std::optional<Http::Answer> answer) {
    downloads_.clear();
    if (!answer) return listener_->webViewLoadErrorCheck();
    arriving_ = {std::move(answer->url), std::move(answer->body)};
    build();
  });
}

/// Again after each round of downloads, since a style sheet can name more.
void HtmlView::build() {
  const bool sized = viewport_.width > 0 && viewport_.height > 0;
  building_ = buildElsewhere(work_, arriving_, sized ? viewport_ : kTrialViewport,
                             [this](std::optional<BuiltPage> page) { built(std::move(page)); });
}

void HtmlView::built(std::optional<BuiltPage> page) {
  building_.reset();
  if (!page) return listener_->webViewLoadErrorCheck();
  for (const std::string& url : page->missing) {
    if (arriving_.resources.size() + downloads_.size() == kMostResources) break;
    downloads_[url] = http_.fetch({url}, [this, url](std::optional<Http::Answer> answer) {
      arriving_.resources[url] = answer ? std::move(answer->body) : "";
      downloads_.erase(url);
      if (downloads_.empty()) build();
    });
  }
  if (!downloads_.empty()) return;
  arriving_ = {};
  shown_ = std::move(page);
  listener_->webViewLoadComplete();
}

void HtmlView::tap(int x, int y) {
  const std::string url = shown_ ? shown_->linkAt(x, y) : "";
  if (!url.empty() && listener_->webViewLinkBtnClick(url)) load(url);
}

}  // namespace platform
