#include "platform/desktop/html_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/desktop/page_font.h"

namespace platform {
namespace {

/// From asking for the page to its last build, every round of pictures and style sheets included: as long as one
/// download may take, and a third of the shortest time between two reloads, so that a load is over before the next.
constexpr std::chrono::seconds kLongestLoad{20};

/// For a page that is loaded before it has a viewport.
constexpr WebView::Viewport kTrialViewport{720, 112};

/// Each download holds an answer of up to 4 MB until it is over, and a picture's until a worker has taken it: twelve
/// pictures of 4 MB grew the app by 48 MB here when fetched all at once, and by 22 MB four at a time.
constexpr std::size_t kMostAtOnce = 4;

/// Of all the style sheets of a page, cut as they arrive: litehtml matches every rule to every element, and a strip's
/// look needs a fraction of this. Beyond it a sheet counts as empty.
constexpr std::size_t kMostSheetText = 256 << 10;

}  // namespace

bool HtmlView::supported() const { return PageFont::available(); }

void HtmlView::setListener(Listener* listener) {
  load_.reset();
  listener_ = listener;
}

void HtmlView::load(const std::string& url) {
  const bool sized = viewport_.width > 0 && viewport_.height > 0;
  load_ = std::make_unique<Load>(Load{Time::now() + kLongestLoad, sized ? viewport_ : kTrialViewport});
  load_->downloads[url] = http_.fetch({url}, [this](std::optional<Http::Answer> answer) {
    load_->downloads.clear();
    if (overran()) return;
    if (!answer) return fail();
    load_->source.url = std::move(answer->url);
    load_->source.html = std::move(answer->body);
    build();
  });
}

/// Again after each round of downloads, since a style sheet can name more.
void HtmlView::build() {
  load_->building = buildElsewhere(work_, load_->source, load_->viewport,
                                   [this](std::optional<BuiltPage> page) { built(std::move(page)); });
}

void HtmlView::built(std::optional<BuiltPage> page) {
  Load& load = *load_;
  load.building.reset();
  if (overran()) return;
  if (!page) return fail();
  const auto want = [&](const std::set<std::string>& urls, bool picture) {
    for (const std::string& url : urls) {
      const std::size_t known = load.source.sheets.size() + load.source.pictures.size() + load.waiting.size();
      const bool named = load.source.sheets.contains(url) || load.source.pictures.contains(url) ||
                         std::ranges::count(load.waiting, url, &std::pair<std::string, bool>::first) > 0;
      if (known < kMostResources && !named && isPageResource(load.source.url, url)) {
        load.waiting.emplace_back(url, picture);
      }
    }
  };
  want(page->missing.sheets, false);
  want(page->missing.pictures, true);
  if (!load.waiting.empty()) return fetchMore();
  load_.reset();
  shown_ = std::move(page);
  listener_->webViewLoadComplete();
}

void HtmlView::fetchMore() {
  Load& load = *load_;
  while (!load.waiting.empty() && load.downloads.size() + load.decoding.size() < kMostAtOnce) {
    const auto [url, picture] = std::move(load.waiting.front());
    load.waiting.pop_front();
    load.downloads[url] = http_.fetch({url}, [this, url, picture](std::optional<Http::Answer> answer) {
      load_->downloads.erase(url);
      if (overran()) return;
      if (!picture) {
        keepSheet(url, answer ? std::string_view(answer->body) : std::string_view());
      } else if (answer) {
        decode(url, std::move(answer->body));
      } else {
        load_->source.pictures[url] = {};
      }
      fetchMore();
    });
  }
  if (load.waiting.empty() && load.downloads.empty() && load.decoding.empty()) build();
}

void HtmlView::keepSheet(const std::string& url, std::string_view text) {
  Load& load = *load_;
  text = text.substr(0, kLongestText);
  if (load.sheet_text + text.size() > kMostSheetText) text = {};
  load.sheet_text += text.size();
  load.source.sheets[url] = text;
}

/// To the most that the page can give it, the viewport in pixels, though litehtml is told its whole size.
void HtmlView::decode(const std::string& url, std::string bytes) {
  const Viewport viewport = load_->viewport;
  const PictureBox box{static_cast<int>(std::ceil(viewport.width * viewport.density)),
                       static_cast<int>(std::ceil(viewport.height * viewport.density)), true};
  load_->decoding[url] =
      decodeElsewhereWithSize(work_, std::move(bytes), box, [this, url](std::optional<ReducedImage> picture) {
        load_->decoding.erase(url);
        if (overran()) return;
        load_->source.pictures[url] = picture ? std::move(*picture) : ReducedImage{};
        fetchMore();
      });
}

void HtmlView::poll() {
  if (load_) overran();
}

bool HtmlView::overran() {
  if (Time::now() < load_->deadline) return false;
  fail();
  return true;
}

void HtmlView::fail() {
  load_.reset();
  listener_->webViewLoadErrorCheck();
}

void HtmlView::tap(int x, int y) {
  const std::string url = shown_ ? shown_->linkAt(x, y) : "";
  if (!url.empty() && listener_->webViewLinkBtnClick(url)) load(url);
}

}  // namespace platform
