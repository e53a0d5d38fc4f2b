#include "platform/desktop/html_view.h"

#include <utility>

#include "platform/desktop/page_font.h"

namespace platform {
namespace {

constexpr std::size_t kMostResources = 12;

/// For learning what a page needs, which may be before it has a viewport.
constexpr WebView::Viewport kTrialViewport{720, 112};

}  // namespace

bool HtmlView::supported() const { return PageFont::available(); }

void HtmlView::setListener(Listener* listener) {
  downloads_.clear();
  listener_ = listener;
}

void HtmlView::load(const std::string& url) {
  downloads_.clear();
  downloads_[url] = http_.fetch({url}, [this](std::optional<Http::Answer> answer) {
    downloads_.clear();
    if (!answer) return listener_->webViewLoadErrorCheck();
    arriving_ = {std::move(answer->url), std::move(answer->body)};
    fetchMissingOrComplete();
  });
}

/// Runs again after each round of downloads, since a style sheet can name more.
void HtmlView::fetchMissingOrComplete() {
  const HtmlPage page(arriving_, showing() ? viewport_ : kTrialViewport);
  for (const std::string& url : page.missing()) {
    if (arriving_.resources.size() + downloads_.size() == kMostResources) break;
    downloads_[url] = http_.fetch({url}, [this, url](std::optional<Http::Answer> answer) {
      arriving_.resources[url] = answer ? std::move(answer->body) : "";
      downloads_.erase(url);
      if (downloads_.empty()) fetchMissingOrComplete();
    });
  }
  if (!downloads_.empty()) return;
  shown_ = std::exchange(arriving_, {});
  title_ = page.title();
  listener_->webViewLoadComplete();
}

// A page is drawn once and seldom tapped, so its layout and decoded pictures are not kept in between.

Image HtmlView::draw() { return showing() ? HtmlPage(*shown_, viewport_).draw() : Image{}; }

void HtmlView::tap(int x, int y) {
  if (!showing()) return;
  const std::string url = HtmlPage(*shown_, viewport_).linkAt(x, y);
  if (!url.empty() && listener_->webViewLinkBtnClick(url)) load(url);
}

}  // namespace platform
