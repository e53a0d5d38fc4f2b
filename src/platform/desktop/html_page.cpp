#include "platform/desktop/html_page.h"

#include <gumbo.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/desktop/page_canvas.h"
#include "platform/url.h"
#include "platform/wire.h"

// These headers need the rest of litehtml before them.
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// litehtml recurses over the tree, and lays some boxes out twice at every level.
constexpr int kMostTags = 1000;
constexpr int kDeepestNesting = 20;
constexpr long kWidestSpan = 16;
/// More than a strip could need: 720 by 112 pixels hold some forty places the size of a fingertip, and a link that
/// runs over every line of the strip in the smallest legible type takes a box a line.
constexpr std::size_t kMostLinks = 64;
constexpr std::size_t kMostLinkBoxes = 32;
/// Each size and style of type holds two fonts open, some hundreds of kilobytes. Beyond these, the nearest serves.
constexpr std::size_t kMostFonts = 24;

/// What a browser assumes of each element. litehtml comes with no such sheet.
constexpr char kDefaultStyle[] = R"css(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, center, hr, blockquote,
  header, footer, main, nav, section, article, aside, figure, form { display: block }
  head, title, meta, link, base, style, script, template { display: none }
  html { height: 100%; width: 100%; position: relative }
  body { margin: 8px }
  p, ul, ol, blockquote { margin-top: 1em; margin-bottom: 1em }
  h1, h2, h3, h4, h5, h6 { font-weight: bold; margin-top: .6em; margin-bottom: .6em }
  h1 { font-size: 2em }
  h2 { font-size: 1.5em }
  h3 { font-size: 1.17em }
  ul, ol { padding-left: 40px }
  li { display: list-item }
  br { display: inline-block }
  img { display: inline-block }
  table { display: table; border-collapse: separate; border-spacing: 2px }
  tbody, thead, tfoot { display: table-row-group }
  tr { display: table-row }
  td, th { display: table-cell; vertical-align: middle; padding: 1px }
  center, th { text-align: center }
  b, strong, th { font-weight: bold }
  i, em { font-style: italic }
  u, a[href] { text-decoration: underline }
  a[href] { color: #00e }
  small { font-size: .83em }
)css";

/// Bounds its spans, for each of which litehtml makes a cell in memory.
class TableCell final : public litehtml::el_td {
 public:
  using el_td::el_td;

  void set_attr(const char* name, const char* value) override {
    if (SDL_strcasecmp(name, "colspan") != 0 && SDL_strcasecmp(name, "rowspan") != 0)
      return el_td::set_attr(name, value);
    el_td::set_attr(name, std::to_string(std::clamp(std::strtol(value, nullptr, 10), 1L, kWidestSpan)).c_str());
  }
};

/// Is the parent even of what it turns away, such as its own "::after", whose style must still lead up to the root.
class Table final : public litehtml::el_table {
 public:
  using el_table::el_table;

  bool appendChild(const litehtml::element::ptr& child) override {
    if (child) child->parent(shared_from_this());
    return el_table::appendChild(child);
  }
};

/// Has the last word on two questions of style that litehtml cannot be left alone with.
class RootElement final : public litehtml::html_tag {
 public:
  using html_tag::html_tag;

  const char* get_style_property(const char* name, bool inherited, const char* otherwise) const override {
    // As part of a table it would need a parent, and litehtml would crash for want of one.
    if (std::string_view(name) == "display") return "block";
    // An unknown variable is empty. Left as it stands, "--a: var(--a)" would be put in its own place for ever.
    return html_tag::get_style_property(name, inherited, inherited && otherwise == nullptr ? "" : otherwise);
  }
};

/// How far below the root element its tree goes, counting its texts.
int depthBelow(const GumboNode& root) {
  int deepest = 0;
  std::vector<std::pair<const GumboNode*, int>> open{{&root, 0}};
  while (!open.empty()) {
    const auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
      open.emplace_back(static_cast<GumboNode*>(children.data[i]), depth + 1);
  }
  return deepest;
}

/// The HTML parser under litehtml ends the whole process on some broken markup, such as a select inside an svg inside a
/// table. So the page is parsed first in a child process, exactly as litehtml will parse it, and is taken only if the
/// parser lives through it there, and finds it no deeper than a strip could need. That is known before litehtml matches
/// a single style to it, which on a deep page can take longer than the rest.
bool parsesWithinBounds(const std::string& html) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    for (const int fault : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) std::signal(fault, SIG_DFL);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    GumboOutput* parsed = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    const bool within = depthBelow(*parsed->root) <= kDeepestNesting;
    gumbo_destroy_output(&kGumboDefaultOptions, parsed);
    _exit(within ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const PageFont& fontOf(litehtml::uint_ptr handle) { return *reinterpret_cast<const PageFont*>(handle); }
PageCanvas& canvasOf(litehtml::uint_ptr handle) { return *reinterpret_cast<PageCanvas*>(handle); }

}  // namespace

/// Answers litehtml's questions about fonts, pictures and the viewport, and passes its drawing on to a PageCanvas.
class HtmlPage::Container final : public litehtml::document_container {
 public:
  Container(PageSource source, WebView::Viewport viewport)
      : source_(std::move(source)), viewport_(viewport), base_(source_.url) {
    // A NUL means nothing in a page, and litehtml would take it for the end.
    std::erase(source_.html, '\0');
    if (source_.html.size() > kLongestText || std::ranges::count(source_.html, '<') > kMostTags) return;
    if (!parsesWithinBounds(source_.html)) return;
    context_.load_master_stylesheet(kDefaultStyle);
    document_ = litehtml::document::createFromUTF8(source_.html.c_str(), this, &context_);
    if (document_->root()) {
      document_->render(viewport_.width);
    } else {
      document_.reset();
      title.clear();
      missing = {};
    }
  }

  BuiltPage build() {
    PageCanvas canvas(viewport_);
    canvas_ = &canvas;
    const litehtml::position whole(0, 0, viewport_.width, viewport_.height);
    if (document_) document_->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &whole);
    canvas_ = nullptr;
    BuiltPage page{title, missing, std::move(canvas).finish()};
    if (document_) addLinks(*document_->root(), page.links);
    return page;
  }

  std::string title;
  MissingResources missing;

 private:
  /// A link covers the boxes of all that it holds, and its own if it is more than a run of text.
  void addLinks(litehtml::element& element, std::vector<BuiltPage::Link>& links) {
    if (links.size() == kMostLinks) return;
    const char* href = element.get_attr("href");
    if (href && std::string_view(element.get_tagName()) == "a") {
      BuiltPage::Link link{address(href, nullptr)};
      if (link.url.empty() || link.url.size() > kLongestAddress) return;
      if (element.get_display() != litehtml::display_inline) addBox(link, element.get_placement());
      addBoxesWithin(element, link);
      if (!link.boxes.empty()) links.push_back(std::move(link));
      return;
    }
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
      addLinks(*element.get_child(static_cast<int>(i)), links);
    }
  }

  void addBoxesWithin(litehtml::element& outer, BuiltPage::Link& link) {
    for (std::size_t i = 0; i < outer.get_children_count(); ++i) {
      litehtml::element& inner = *outer.get_child(static_cast<int>(i));
      if (inner.is_visible()) addBox(link, inner.get_placement()), addBoxesWithin(inner, link);
    }
  }

  /// Only what lies in the viewport, since nothing outside it can be tapped. The words of a line and the spaces
  /// between them abut, and become one box.
  void addBox(BuiltPage::Link& link, const litehtml::position& placed) {
    const auto clipped = [](std::int64_t at, int length, int side) {
      return std::pair<int, int>(std::clamp<std::int64_t>(at, 0, side), std::clamp<std::int64_t>(at + length, 0, side));
    };
    const auto [left, right] = clipped(placed.x, placed.width, viewport_.width);
    const auto [top, bottom] = clipped(placed.y, placed.height, viewport_.height);
    if (left >= right || top >= bottom) return;
    const BuiltPage::Box box{left, top, right - left, bottom - top};
    const auto within = [&](const BuiltPage::Box& other) {
      return left >= other.x && top >= other.y && right <= other.x + other.width && bottom <= other.y + other.height;
    };
    if (std::ranges::any_of(link.boxes, within)) return;
    if (!link.boxes.empty()) {
      BuiltPage::Box& last = link.boxes.back();
      if (top == last.y && box.height == last.height && left <= last.x + last.width && right >= last.x) {
        const int last_right = last.x + last.width;
        last.x = std::min(last.x, left);
        last.width = std::max(last_right, right) - last.x;
        return;
      }
    }
    if (link.boxes.size() < kMostLinkBoxes) link.boxes.push_back(box);
  }

  // Text.

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style slant, unsigned decoration,
                                 litehtml::font_metrics* metrics) override {
    const int style = (weight >= 600 ? TTF_STYLE_BOLD : 0) |
                      (slant == litehtml::fontStyleItalic ? TTF_STYLE_ITALIC : 0) |
                      (decoration & litehtml::font_decoration_underline ? TTF_STYLE_UNDERLINE : 0) |
                      (decoration & litehtml::font_decoration_linethrough ? TTF_STYLE_STRIKETHROUGH : 0);
    // No line could show more than the viewport's height.
    size = std::clamp(size, 1, std::max(viewport_.height, 1));
    const PageFont& font = fontFor(static_cast<int>(std::lround(size * viewport_.density)), style);
    metrics->ascent = toCss(font.ascent());
    metrics->descent = toCss(font.descent());
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = size / 2;
    return reinterpret_cast<litehtml::uint_ptr>(&font);
  }

  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* text, litehtml::uint_ptr font) override {
    return font ? toCss(fontOf(font).width(text)) : 0;
  }
  int pt_to_px(int points) const override { return static_cast<int>(std::int64_t{points} * 4 / 3); }
  int get_default_font_size() const override { return 24; }
  const char* get_default_font_name() const override { return "Quicksand"; }

  void draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font, litehtml::web_color colour,
                 const litehtml::position& box) override {
    if (font) canvasOf(canvas).text(text, fontOf(font), colour, box);
  }

  /// litehtml parts only kanji. Kana and Japanese marks, which take three bytes each, are words of their own too, so
  /// that a line may break at them and no word needs both fonts.
  void split_text(const char* text, const std::function<void(const char*)>& on_word,
                  const std::function<void(const char*)>& on_space) override {
    const auto split_word = [&](std::string_view word) {
      while (!word.empty()) {
        const auto latin = static_cast<std::size_t>(std::ranges::find_if(word, beginsJapanese) - word.begin());
        const std::string part(word.substr(0, latin > 0 ? latin : 3));
        on_word(part.c_str());
        word.remove_prefix(part.size());
      }
    };
    document_container::split_text(text, split_word, on_space);
  }

  void transform_text(std::string& text, litehtml::text_transform transform) override {
    const bool first_only = transform == litehtml::text_transform_capitalize;
    for (char& c : text) {
      c = static_cast<char>(transform == litehtml::text_transform_lowercase ? SDL_tolower(c) : SDL_toupper(c));
      if (first_only) break;
    }
  }

  // Boxes.

  void draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& paint) override {
    canvasOf(canvas).fill(paint.clip_box, paint.color);
    if (paint.image.empty()) return;
    if (const ReducedImage* image = picture(paint.image.c_str(), paint.baseurl.c_str()))
      canvasOf(canvas).picture(image->image, paint);
  }

  void draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& sides, const litehtml::position& box,
                    bool) override {
    const auto draw = [&](const litehtml::border& side, const litehtml::position& strip) {
      if (side.style > litehtml::border_style_hidden) canvasOf(canvas).fill(strip, side.color);
    };
    const auto inset = [](std::int64_t start, int length, const litehtml::border& side) {
      return static_cast<int>(std::clamp<std::int64_t>(start + length - side.width, INT_MIN, INT_MAX));
    };
    draw(sides.top, {box.x, box.y, box.width, sides.top.width});
    draw(sides.bottom, {box.x, inset(box.y, box.height, sides.bottom), box.width, sides.bottom.width});
    draw(sides.left, {box.x, box.y, sides.left.width, box.height});
    draw(sides.right, {inset(box.x, box.width, sides.right), box.y, sides.right.width, box.height});
  }

  void draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) override {
    canvasOf(canvas).fill(marker.pos, marker.color);
  }

  void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool across, bool down) override {
    canvas_->pushClip(box, across, down);
  }

  void del_clip() override { canvas_->popClip(); }

  // Pictures and style sheets.

  void load_image(const char* reference, const char* base, bool) override { picture(reference, base); }

  void get_image_size(const char* reference, const char* base, litehtml::size& size) override {
    const ReducedImage* image = picture(reference, base);
    size.width = image ? image->whole.width : 0;
    size.height = image ? image->whole.height : 0;
  }

  void import_css(std::string& text, const std::string& reference, std::string& base) override {
    // litehtml unwraps url(...), but leaves the quotes of a bare string.
    std::string unquoted = reference;
    litehtml::trim(unquoted);
    if (unquoted.size() >= 2 && (unquoted[0] == '"' || unquoted[0] == '\'') && unquoted.back() == unquoted[0]) {
      unquoted = unquoted.substr(1, unquoted.size() - 2);
    }
    base = address(unquoted.c_str(), base.c_str());
    // Once each, or a sheet could import itself for ever.
    if (!imported_.insert(base).second) return;
    if (const auto found = source_.sheets.find(base); found != source_.sheets.end()) {
      text = found->second.substr(0, kLongestText);
    } else {
      lacks(base, missing.sheets);
    }
  }

  void set_base_url(const char* url) override {
    if (url) base_ = resolvedAddress(source_.url, url);
  }

  // The page as a whole.

  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr& document) override {
    if (std::string_view(tag) == "html") return std::make_shared<RootElement>(document);
    // Whatever the tag, since a style can make a cell of any element.
    if (attributes.contains("colspan") || attributes.contains("rowspan")) return std::make_shared<TableCell>(document);
    return std::string_view(tag) == "table" ? std::make_shared<Table>(document) : nullptr;
  }

  void set_caption(const char* caption) override {
    title = caption;
    title.erase(0, title.find_first_not_of(" \t\r\n"));
    title.erase(title.find_last_not_of(" \t\r\n") + 1);
  }

  void get_client_rect(litehtml::position& client) const override {
    client = {0, 0, viewport_.width, viewport_.height};
  }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport_.width;
    media.height = media.device_height = viewport_.height;
    media.color = 8;
    media.resolution = 96;
  }

  // Hooks that need nothing from a page that stands still.

  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void get_language(std::string&, std::string&) const override {}

  int toCss(int pixels) const { return static_cast<int>(std::lround(pixels / viewport_.density)); }

  std::string address(const char* reference, const char* base) const {
    std::string trimmed = reference ? reference : "";
    litehtml::trim(trimmed);
    return resolvedAddress(base && *base ? base : base_, trimmed);
  }

  /// Only as many as could still be fetched, and none that could not be.
  void lacks(const std::string& url, std::set<std::string>& kind) {
    const std::size_t known =
        source_.sheets.size() + source_.pictures.size() + missing.sheets.size() + missing.pictures.size();
    if (known < kMostResources && url != source_.url && isPageResource(source_.url, url)) kind.insert(url);
  }

  /// Nothing for one that failed.
  const ReducedImage* picture(const char* reference, const char* base) {
    const std::string url = address(reference, base);
    const auto found = source_.pictures.find(url);
    if (found == source_.pictures.end()) return lacks(url, missing.pictures), nullptr;
    return found->second.image.pixels.empty() ? nullptr : &found->second;
  }

  const PageFont& fontFor(int size, int style) {
    const auto key = std::pair(size, style);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    if (fonts_.size() < kMostFonts) return fonts_.try_emplace(key, size, style).first->second;
    return std::ranges::min_element(fonts_, {},
                                    [&](const auto& font) {
                                      return std::abs(font.first.first - size) +
                                             (font.first.second == style ? 0 : 1 << 20);
                                    })
        ->second;
  }

  PageSource source_;
  WebView::Viewport viewport_;
  std::string base_;
  std::set<std::string> imported_;
  std::map<std::pair<int, int>, PageFont> fonts_;
  PageCanvas* canvas_ = nullptr;
  litehtml::context context_;
  litehtml::document::ptr document_;
};

HtmlPage::HtmlPage(PageSource source, WebView::Viewport viewport)
    : container_(std::make_unique<Container>(std::move(source), viewport)) {}

HtmlPage::~HtmlPage() = default;

const std::string& HtmlPage::title() const { return container_->title; }
const MissingResources& HtmlPage::missing() const { return container_->missing; }
BuiltPage HtmlPage::build() { return container_->build(); }

bool isPageResource(std::string_view page, std::string_view url) {
  return isWebAddress(url) && (isSecureAddress(url) || !isSecureAddress(page));
}

std::string BuiltPage::linkAt(int x, int y) const {
  const auto holds = [&](const Box& box) {
    return x >= box.x && y >= box.y && x - box.x < box.width && y - box.y < box.height;
  };
  for (auto link = links.rbegin(); link != links.rend(); ++link) {
    if (std::ranges::any_of(link->boxes, holds)) return link->url;
  }
  return {};
}

namespace {

std::optional<std::string> buildPage(std::string_view input) {
  WireReader reader(input);
  WebView::Viewport viewport{static_cast<int>(reader.number()), static_cast<int>(reader.number()),
                             static_cast<float>(reader.real())};
  PageSource source{std::string(reader.text()), std::string(reader.text())};
  for (std::int64_t count = reader.number(); count > 0 && reader.ok(); --count) {
    const std::string url(reader.text());
    source.sheets[url] = reader.text();
  }
  for (std::int64_t count = reader.number(); count > 0 && reader.ok(); --count) {
    const std::string url(reader.text());
    std::optional<Image> image = readImage(reader);
    const ScreenSize whole{static_cast<int>(reader.number()), static_cast<int>(reader.number())};
    if (!image) return std::nullopt;
    source.pictures[url] = {std::move(*image), whole};
  }
  const auto within = [](int side) { return side > 0 && side <= 4096; };
  if (!reader.ok() || !within(viewport.width) || !within(viewport.height) || !(viewport.density >= 0.25f) ||
      !(viewport.density <= 4)) {
    return std::nullopt;
  }

  const BuiltPage page = HtmlPage(std::move(source), viewport).build();
  WireWriter writer;
  writer.put(page.title);
  for (const auto* kind : {&page.missing.sheets, &page.missing.pictures}) {
    writer.put(kind->size());
    for (const std::string& url : *kind) writer.put(url);
  }
  put(writer, page.image);
  writer.put(page.links.size());
  for (const auto& link : page.links) {
    writer.put(link.url).put(link.boxes.size());
    for (const auto& box : link.boxes) writer.put(box.x).put(box.y).put(box.width).put(box.height);
  }
  return std::move(writer).finish();
}

std::optional<BuiltPage> readPage(std::string_view bytes) {
  WireReader reader(bytes);
  BuiltPage page{std::string(reader.text())};
  // No more than a build makes, whatever a worker says.
  for (auto* kind : {&page.missing.sheets, &page.missing.pictures}) {
    const std::int64_t missing = reader.number();
    if (missing < 0 || missing > static_cast<std::int64_t>(kMostResources)) return std::nullopt;
    for (std::int64_t count = missing; count > 0 && reader.ok(); --count) kind->emplace(reader.text());
  }
  std::optional<Image> image = readImage(reader);
  if (!image) return std::nullopt;
  page.image = std::move(*image);
  const std::int64_t links = reader.number();
  if (links < 0 || links > static_cast<std::int64_t>(kMostLinks)) return std::nullopt;
  for (std::int64_t count = links; count > 0 && reader.ok(); --count) {
    BuiltPage::Link& link = page.links.emplace_back(BuiltPage::Link{std::string(reader.text())});
    const std::int64_t boxes = reader.number();
    if (boxes < 0 || boxes > static_cast<std::int64_t>(kMostLinkBoxes)) return std::nullopt;
    for (std::int64_t box = boxes; box > 0 && reader.ok(); --box) {
      const auto number = [&] { return static_cast<int>(reader.number()); };
      link.boxes.push_back({number(), number(), number(), number()});
    }
  }
  if (!reader.ok()) return std::nullopt;
  return page;
}

}  // namespace

/// A plain page builds in 0.04 s here and 22 MB, and one with twelve pictures as large as the strip shows in 0.05 s and
/// 37 MB, since they come decoded.
const Work::Kind kPageWork{"page", buildPage, 8s, 192 << 20};

Work::Job buildElsewhere(Work& work, const PageSource& source, WebView::Viewport viewport,
                         std::function<void(std::optional<BuiltPage>)> done) {
  WireWriter input;
  input.put(viewport.width).put(viewport.height).putReal(viewport.density).put(source.url).put(source.html);
  input.put(source.sheets.size());
  for (const auto& [url, text] : source.sheets) input.put(url).put(text);
  input.put(source.pictures.size());
  for (const auto& [url, picture] : source.pictures) {
    input.put(url);
    put(input, picture.image);
    input.put(picture.whole.width).put(picture.whole.height);
  }
  return work.start(kPageWork, std::move(input).finish(),
                    [done = std::move(done)](auto result) { done(result ? readPage(*result) : std::nullopt); });
}

}  // namespace platform
