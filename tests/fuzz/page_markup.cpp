/*
 * Grows a page for the fuzzer by putting random pieces of HTML and CSS into it. A Chooser seeded
 * by the caller picks words from the bar-separated lists; style() joins them into declarations,
 * and markup() wraps those in a closing tag, a style element or an opening tag. All draws come
 * from one generator in a fixed order, so the same page and seed give the same result.
 */
#include <algorithm>
#include <random>

#include "fuzz/targets.h"

namespace fuzz {
namespace {

/// Chooses among the words of a list, which are parted by bars.
class Chooser {
 public:
  explicit Chooser(unsigned seed) : random_(seed) {}

  std::size_t below(std::size_t bound) { return random_() % bound; }

  std::string oneOf(std::string_view words) {
    // Skips a random number of words. "a|b|c" has two bars, so 0 to 2 are skipped; an empty word
    // between two bars is a choice like the others.
    for (std::size_t skip = below(std::ranges::count(words, '|') + 1); skip > 0; --skip) {
      words.remove_prefix(words.find('|') + 1);
    }
    return std::string(words.substr(0, words.find('|')));
  }

 private:
  std::mt19937 random_;
};

constexpr char kTags[] =
    "html|body|div|span|p|a|b|br|img|table|tbody|thead|tr|td|th|col|caption|ul|ol|li|font|center|hr|svg|select|title|"
    "template|frameset|base|link";
constexpr char kAttributes[] = "width|height|colspan|rowspan|cellspacing|border|size|align|href|class";
// The three empty words in front make a plain selector more likely than any one ending.
constexpr char kSelectorEnds[] = "|||::before|::after| *|>*|+*|:not(p)|:first-child|:nth-child(0n-1)|:nth-of-type(|[a=";
constexpr char kLengths[] = "0|1px|7px|-30px|800px|50%|900%|-1%|3em|auto|inherit|2147483647px|-2147483648px|1e30px|";
constexpr char kSizes[] =
    "width|height|min-width|max-width|min-height|max-height|margin|margin-left|padding|top|left|right|bottom|z-index|"
    "font-size|line-height|text-indent|border-width|border-spacing|border-radius|background-size|background-position";
constexpr char kDisplays[] =
    "none|block|inline|inline-block|inline-table|list-item|table|table-caption|table-cell|table-column|"
    "table-column-group|table-footer-group|table-header-group|table-row|table-row-group|inherit";
// Some words are cut short on purpose of the list: an open quote with a backslash, an open rgb(
// and a bare font:.
constexpr char kOtherDeclarations[] =
    "float:left|float:right|clear:both|position:absolute|position:relative|position:fixed|overflow:hidden|"
    "border:solid|border-collapse:collapse|box-sizing:border-box|background:url(a.png)|white-space:pre|"
    "text-align:justify|vertical-align:middle|list-style:upper-roman inside|list-style:lower-greek|"
    "list-style:url(a.png)|content:'x y'|content:attr(class)|content:url(a.png)|content:'\\|text-transform:capitalize|"
    "font:|--a:var(--a)|color:var(--a)|color:rgb(|color:#";

std::string style(Chooser& choose) {
  std::string text;
  // Zero to four declarations, so a rule or attribute may be empty.
  for (std::size_t count = choose.below(5); count > 0; --count) {
    const std::size_t kind = choose.below(3);
    text += kind == 0 ? choose.oneOf(kOtherDeclarations) : kind == 1 ? "display:" : choose.oneOf(kSizes) + ":";
    if (kind != 0) text += choose.oneOf(kind == 1 ? kDisplays : kLengths);
    text += ';';
  }
  return text;
}

std::string markup(Chooser& choose) {
  const std::string tag = choose.oneOf(kTags);
  // One piece in six is a closing tag, one a style element and four an opening tag. Opening tags
  // are not closed here, so nesting comes out right only by chance.
  const std::size_t kind = choose.below(6);
  if (kind == 0) return "</" + tag + ">";
  std::string text;
  if (kind == 1) {
    text = "<style>" + (choose.below(3) == 0 ? "*" : tag);
    text += choose.oneOf(kSelectorEnds);
    return text + "{" + style(choose) + "}</style>";
  }
  text = "<" + tag + " src=a.png " + choose.oneOf(kAttributes);
  text += "='" + choose.oneOf(kLengths);
  text += "' style=\"" + style(choose);
  return text + "\">" + choose.oneOf("|| |a b|新作");
}

}  // namespace

std::string withMoreMarkup(std::string_view page_bytes, unsigned seed) {
  Chooser choose(seed);
  std::string page(page_bytes);
  // 1, 2, 4, 8 or 16 pieces.
  for (int pieces = 1 << choose.below(5); pieces > 0; --pieces) {
    // Goes back from a random point to the nearest '<', so that a piece lands in front of a tag
    // and not inside it. With none before that point, or an empty page, it goes to the front.
    const std::size_t tag = page.rfind('<', choose.below(page.size() + 1));
    page.insert(tag == page.npos ? 0 : tag, markup(choose));
  }
  return page;
}

}  // namespace fuzz
