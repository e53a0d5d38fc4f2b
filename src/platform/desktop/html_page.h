#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web_view.h"
#include "platform/work.h"

namespace platform {

/// Of a page, and of each style sheet that it imports: litehtml recurses over the tree, and lays some boxes out twice
/// at every level.
inline constexpr std::size_t kLongestText = 64 << 10;
/// Pictures and style sheets of one page, every round of them together.
inline constexpr std::size_t kMostResources = 12;

/// Everything that has been downloaded for one page. One that failed is here, and empty.
struct PageSource {
  std::string url;
  std::string html;
  /// By address, each no longer than an import takes.
  std::map<std::string, std::string> sheets;
  /// By address, decoded and reduced to the most that the viewport could show.
  std::map<std::string, ReducedImage> pictures;
};

/// The addresses of the pictures and style sheets that a source did not hold, and that could still be added to it.
struct MissingResources {
  std::set<std::string> pictures;
  std::set<std::string> sheets;
};

/// Whether a page may load a picture or a style sheet from an address: a web one that is not too long to fetch, and a
/// secure one if the page came over a secure connection, which a plain one would open to meddling.
bool isPageResource(std::string_view page, std::string_view url);

/// All that is kept of a page once it is built: its picture, and where its links lie.
struct BuiltPage {
  /// In the page's CSS pixels, and within its viewport.
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Link {
    /// The whole address.
    std::string url;
    /// Where it is drawn, a line of text in one box.
    std::vector<Box> boxes;
  };

  std::string title;
  MissingResources missing;
  Image image;
  /// Those drawn later, and so over the others, come later.
  std::vector<Link> links;

  /// The address of the link at a point, or "".
  std::string linkAt(int x, int y) const;
};

/// A page parsed and laid out by litehtml. It downloads nothing: it says what it lacks, and is then made again. A page
/// far larger or deeper than a strip could need counts as blank, with no title.
class HtmlPage {
 public:
  /// The viewport must not be empty.
  HtmlPage(PageSource source, WebView::Viewport viewport);
  ~HtmlPage();

  const std::string& title() const;
  const MissingResources& missing() const;

  /// Draws the page.
  BuiltPage build();

 private:
  class Container;
  std::unique_ptr<Container> container_;
};

/// Builds a page as work: neither litehtml nor its parser can be stopped from inside, and a page can keep them busy
/// for minutes.
Work::Job buildElsewhere(Work& work, const PageSource& source, WebView::Viewport viewport,
                         std::function<void(std::optional<BuiltPage>)> done);
extern const Work::Kind kPageWork;

}  // namespace platform
