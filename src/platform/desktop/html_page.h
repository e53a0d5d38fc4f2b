#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/web_view.h"

namespace platform {

/// Everything that has been downloaded for one page.
struct PageSource {
  std::string url;
  std::string html;
  /// Pictures and style sheets by address. One that failed is here, and empty.
  std::map<std::string, std::string> resources;
};

/// A page parsed and laid out by litehtml. It downloads nothing: it says what it lacks, and is then made again. A page
/// far larger or deeper than a strip could need counts as blank, with no title.
class HtmlPage {
 public:
  /// The viewport must not be empty.
  HtmlPage(PageSource source, WebView::Viewport viewport);
  ~HtmlPage();

  const std::string& title() const;

  /// The addresses of the pictures and style sheets that the source does not hold.
  const std::set<std::string>& missing() const;

  Image draw();

  /// The whole address of the link at a point, or "".
  std::string linkAt(int x, int y);

 private:
  class Container;
  std::unique_ptr<Container> container_;
};

}  // namespace platform
