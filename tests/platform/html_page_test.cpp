/*
 * Exercises the page renderer from HTML source to pixels and tappable links. A page is first asked
 * which sheets and pictures it lacks; the test supplies them and builds it, then reads single
 * pixels and looks up links at points. Other tests run the build through a work queue to bound the
 * size of its result, or feed it markup meant to exhaust it. Pixel positions in these tests are
 * written as row times width plus column.
 */
#include "platform/desktop/html_page.h"

#include <gmock/gmock.h>

#include "outside/pictures.h"
#include "platform/url.h"

namespace platform {
namespace {

using outside::kBlue, outside::kGreen, outside::kRed, outside::kWhite;

constexpr char kUrl[] = "https://maker.example/app/header.php?c=1";

// Recursive, one level for each repetition, so `times` must not be negative: "ab" twice is "ab" +
// "ab" + "".
std::string repeated(const std::string& text, int times) { return times ? text + repeated(text, times - 1) : ""; }

/// As it arrives for a page, in its own size.
ReducedImage arrived(const std::string& bytes) {
  ScreenSize whole;
  // value() throws if the bytes do not decode, so a bad sample stops the test here.
  Image image = decodeImage(bytes, {4096, 4096}, &whole).value();
  return {std::move(image), whole};
}

// Goes through the two passes that a caller makes: ask what is missing, add it to the source, then
// build.
TEST(HtmlPage, NamesWhatItLacksThenDrawsItAndFindsItsLinks) {
  // What follows a NUL is as much the page as what comes before.
  PageSource source{kUrl, R"(<title> News </title><link rel="stylesheet" href="/look.css">
      <script>document.title = "Other"</script>)" +
                              std::string(1, '\0') + R"(
      <body><a href="market://details?id=a.b"><img src="a.png" width="40" height="40"></a><a
          href="more?x=1"><img src="file:///etc/passwd" width="40" height="40"></a><a href="text">Text</a>)"};
  // Relative addresses are resolved against the page's own, so "a.png" lands in /app/ and
  // "/look.css" at the root. The picture with a file address is not asked for at all.
  const MissingResources missing = HtmlPage(source, {200, 60}).missing();
  EXPECT_THAT(missing.pictures, testing::ElementsAre("https://maker.example/app/a.png"));
  EXPECT_THAT(missing.sheets, testing::ElementsAre("https://maker.example/look.css"));

  // The sheet imports itself as well as two others. Only those two may be reported below, resolved
  // against the sheet's address and not the page's.
  source.sheets = {{"https://maker.example/look.css",
                    "@import url(look.css); @import 'a.css'; @import \"b.css\"; body { margin: 0; background: #00f }"}};
  source.pictures = {{"https://maker.example/app/a.png", arrived(outside::png(kRed))}};
  // The third number is the scale: 200 units at 2 pixels each make the width of 400 checked below.
  const BuiltPage page = HtmlPage(source, {200, 60, 2}).build();
  EXPECT_EQ(page.title, "News");
  EXPECT_THAT(page.missing.sheets, testing::ElementsAre("https://maker.example/a.css", "https://maker.example/b.css"));
  EXPECT_THAT(page.missing.pictures, testing::IsEmpty());
  const Image& picture = page.image;
  ASSERT_EQ(picture.width, 400);
  // Row 40, column 76 is the point (38, 20) of the page, inside the first picture, which is 40
  // wide. Column 84 is the point (42, 20), where the second picture never came and the blue
  // background shows.
  EXPECT_EQ(picture.pixels[40 * 400 + 76], kRed);
  EXPECT_EQ(picture.pixels[40 * 400 + 84], kBlue);
  // Links are looked up in page units and not in pixels: the pictures span 0 to 40 and 40 to 80,
  // the text follows, and 180 lies past it.
  EXPECT_EQ(page.linkAt(20, 20), "market://details?id=a.b");
  EXPECT_EQ(page.linkAt(60, 20), "https://maker.example/app/more?x=1");
  EXPECT_EQ(page.linkAt(95, 20), "https://maker.example/app/text");
  EXPECT_EQ(page.linkAt(180, 20), "");
}

/// Does the work here, and keeps the size of the largest result.
struct MeasuredWork final : Work {
  Job start(const Kind& kind, std::string input, Completion completion) override {
    return here.start(kind, std::move(input), [this, completion = std::move(completion)](auto result) {
      // A failed job counts as size 0, and the size is taken before the result is moved on to the
      // caller.
      largest = std::max(largest, result ? result->size() : 0);
      completion(std::move(result));
    });
  }
  void poll() override { here.poll(); }
  bool busy() const override { return here.busy(); }

  InlineWork here;
  std::size_t largest = 0;
};

TEST(HtmlPage, KeepsEachLinkOnceWithOnlyTheBoxesThatCanBeTapped) {
  const std::string host = "https://maker.example/";
  const std::string long_address = host + std::string(3000, 'a');
  std::string many_links = "<base href='" + host + std::string(4000, 'b') + "/'>";
  // Each address resolves to more than 4000 characters, so all 450 would take about 1.8 MB, while
  // the 64 expected below take about 258 kB.
  for (int i = 0; i < 450; ++i) many_links += "<a href='?" + std::to_string(i) + "'>x</a> ";
  struct Case {
    std::string body;
    std::size_t links;
    std::vector<std::tuple<int, int, std::string>> taps;
  };
  // The first case wraps one link over many lines, yet it must count once. The second address is
  // longer than the limit and is dropped. In the third, one link covers the stretch from 50 to 100
  // of another, so taps there go to the upper link and taps on either side to the lower. The last
  // has more links than a page keeps.
  const Case cases[] = {
      {"<a href='" + long_address + "'>" + repeated("word ", 5000) + "</a>",
       1,
       {{10, 10, long_address}, {690, 100, long_address}}},
      {"<a href='/" + std::string(kLongestAddress, 'a') + "'>word</a>", 0, {{10, 10, ""}}},
      {"<a href='/under' style='display: block; height: 40px'>under under</a>"
       "<a href='/over' style='position: absolute; top: 0; left: 50px; width: 50px; height: 40px'></a>",
       2,
       {{25, 20, host + "under"}, {75, 20, host + "over"}, {125, 20, host + "under"}, {25, 60, ""}}},
      {many_links, 64, {{5, 10, host + std::string(4000, 'b') + "/?0"}}},
  };
  for (const auto& [body, links, taps] : cases) {
    MeasuredWork work;
    std::optional<BuiltPage> page;
    const Work::Job job = buildElsewhere(work, {kUrl, "<body style='margin: 0'>" + body}, {720, 112},
                                         [&](std::optional<BuiltPage> built) { page = std::move(built); });
    // One poll has to be enough to deliver the page, as the assertion below depends on it.
    work.poll();
    ASSERT_TRUE(page) << body.substr(0, 60);
    EXPECT_EQ(page->links.size(), links) << body.substr(0, 60);
    // Comparing inside EXPECT_TRUE keeps addresses of thousands of characters out of a failure's
    // message.
    for (const auto& [x, y, url] : taps) EXPECT_TRUE(page->linkAt(x, y) == url) << x << ", " << y;
    // The picture takes 720 * 112 * 4 = 322560 bytes, which leaves 327680 for everything else.
    EXPECT_LT(work.largest, 720 * 112 * 4 + (320 << 10)) << "its picture, and at most some links";
  }
}

TEST(HtmlPage, ASecurePageLacksNothingThatWouldComeOverPlainHttp) {
  const std::string body =
      "<base href='http://other.example/'><link rel=stylesheet href='look.css'><img src='a.png'>"
      "<a href='more'>more</a>";
  // The base sends every relative address to plain HTTP. The secure page must then ask for
  // nothing, while the plain page asks for one sheet and one picture.
  for (const auto& [url, lacks] : {std::pair(kUrl, 0u), std::pair("http://maker.example/", 1u)}) {
    HtmlPage page({url, body}, {200, 60});
    EXPECT_EQ(page.missing().sheets.size(), lacks) << url;
    EXPECT_EQ(page.missing().pictures.size(), lacks) << url;
    EXPECT_EQ(page.build().linkAt(20, 20), "http://other.example/more") << "a link is the player's to open";
  }
}

TEST(HtmlPage, LaysOutAPictureAtItsOwnSizeThoughItCameReduced) {
  const std::string body = "<body style='margin: 0; background: #00f'><img src='a.png'>";
  // The pixels are 8 by 4, but the picture is declared to have been 160 by 80 before it was
  // reduced.
  const ReducedImage reduced{arrived(outside::png(kRed, 8, 4)).image, {160, 80}};
  const Image drawn =
      HtmlPage({kUrl, body, {}, {{"https://maker.example/app/a.png", reduced}}}, {200, 100}).build().image;
  // Column 150, row 70 is red only if the picture is laid out at 160 by 80; at 8 by 4 it would be
  // background. Column 180 lies to the right of it either way.
  EXPECT_EQ(drawn.pixels[70 * 200 + 150], kRed);
  EXPECT_EQ(drawn.pixels[40 * 200 + 180], kBlue);
}

TEST(HtmlPage, SetsTextInBothScripts) {
  const auto drawn = [](const std::string& text) {
    return HtmlPage({kUrl, "<body style='color: #0f0; font-size: 48px'>" + text}, {200, 80}).build().image.pixels;
  };
  // Pure green appears only where a letter covers a pixel fully, so finding it shows that text was
  // drawn.
  EXPECT_THAT(drawn("New"), testing::Contains(kGreen));
  EXPECT_NE(drawn("新"), drawn("作")) << "as two boxes for missing letters would be";
  // Kana next to an accented Latin letter must look the same whether or not an element boundary
  // splits them.
  EXPECT_EQ(drawn("のé"), drawn("<span>の</span>é"));
}

TEST(HtmlPage, SurvivesPagesThatAskTooMuch) {
  // Among these are very deep nesting, variables defined by themselves, and spans and sizes in the
  // billions. Passing means coming back with a picture of the size asked for.
  for (const std::string& body : {
           repeated("<div>", 5000),
           std::string("<style>* { display: table-cell }</style>x"),
           std::string("<p style='display: table-cell' colspan=2000000000>x"),
           std::string("<p style='--a: var(--a); color: var(--a)'>x"),
           std::string("<style>table::after { --a: var(--a); color: var(--a) }</style><table></table>"),
           repeated("<span style='display: inline-block'>x y", 200),
           repeated("<table><tr><td>x", 100),
           std::string("<table><tr><td colspan=2000000000 rowspan=2000000000>x<td colspan=-5 rowspan=0>y<tr><td>z"),
           std::string("<p style='font-size: 9999999px; border: 2000000000px solid'>x"),
           std::string("<img src='/a.png' width=90000 height=90000>"),
           // The parser itself would abort on this.
           std::string("<table><svg ><select><title><select><th>"),
       }) {
    // Every body gets the same picture, though only the one with the huge image element refers to
    // it.
    const BuiltPage page =
        HtmlPage({kUrl, body, {}, {{"https://maker.example/a.png", arrived(outside::png(kWhite))}}}, {200, 60}).build();
    EXPECT_EQ(page.image.pixels.size(), 200u * 60);
    EXPECT_EQ(page.linkAt(10, 10), "");
  }
}

}  // namespace
}  // namespace platform
