// The settings, the icons, the header page and the ads, against an HTTPS server on loopback.

#include <climits>
#include <thread>

#include "frame/data_loader.h"
#include "frame/frame_fixture.h"
#include "frame/main_content.h"
#include "frame/root.h"
#include "frame/settings_answer.h"
#include "outside/pictures.h"
#include "outside/scratch_folder.h"
#include "outside/web_server.h"
#include "platform/url.h"

namespace frame {
namespace {

using namespace std::chrono_literals;
using outside::kBlue, outside::kGreen, outside::kRed, outside::png;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Reply = outside::WebServer::Reply;

constexpr char kSettingsPath[] = "/app/setting/app_icon_list_android.php";
constexpr char kHeaderPath[] = "/app/tartuvo/header_android.php";
// Counted in ticks, 24 to the second, so 120 seconds make 2880.
constexpr int kDefaultRotation = 120 * 24;

// The recursion ends only at zero and goes one call deep for each repetition, so `times` must not
// be negative.
std::string repeated(const std::string& text, int times) { return times ? text + repeated(text, times - 1) : ""; }

// Points the app's settings at an HTTPS server of its own. The server outlives each launch, so
// replies set earlier still hold after another boot, and its list of requests keeps growing
// through a test.
struct Online : FrameTest {
  Online() {
    settings.web_host = server.host();
    settings.check_page_title = "Tartuvo news";
    for (int i = 0; i < 5; ++i) settings.header_banner_array[i] = "market://details?id=other" + std::to_string(i + 1);
    http_options = server.trusted();
  }
  // A derived fixture's members are destroyed before those of FrameTest, so the app and the world
  // are ended here, while the server they may be talking to still exists. The app goes first
  // because it is built on the world.
  ~Online() override {
    app.reset();
    world.reset();
  }

  void serveSettings(const std::string& elements) { server.serve(kSettingsPath, {"<data>" + elements + "</data>"}); }

  /// For each name, the picture /NAME and the link market://NAME.
  void serveIconList(const std::vector<std::string>& names) {
    std::string elements = "<icon_image_url>" + server.host() + "/</icon_image_url>";
    for (const auto& name : names) elements += "<icon_list image='" + name + "'>market://" + name + "</icon_list>";
    serveSettings(elements);
  }

  /// Taps each of the frontmost icon buttons that shows.
  std::vector<std::string> iconLinks() {
    const stage::Clip& holder = *clip("app1_btn").parent();
    // The first number with no button ends the loop, while a hidden button is merely passed over.
    for (int n = 1; const stage::Clip* button = holder.find("app" + std::to_string(n) + "_btn"); ++n) {
      if (button->visible() && button->label() == "icon") tapAt(button->stageBounds().centre());
    }
    // Emptying the record lets the next call return its own links alone.
    return std::exchange(world->links.opened, {});
  }

  // Nothing is ticked here, so a test that wants to see what the return brings in has to settle
  // afterwards.
  void returnNextDay() {
    app->deactivate();
    world->clock.advance(24h);
    app->activate();
  }

  /// The queries sent to a path so far.
  std::vector<std::string> queries(const std::string& path) {
    // A request on its way may not have reached the server yet, so downloads are finished before
    // the list is read.
    outside::finishDownloads(world->http, world->work);
    std::vector<std::string> all;
    // Asked for "/ad", the target "/ad?unit=pub%2F1&format=banner" leaves
    // "?unit=pub%2F1&format=banner".
    for (const auto& request : server.requests(path)) all.push_back(request.target.substr(path.size()));
    return all;
  }

  /// Ticks until the app starts a download; -1 if it does not within ten minutes.
  int ticksToNextRequest() {
    // The tick that starts the download is counted too, so a wait of 240 ticks comes back as 241.
    // A download already under way would be taken for a new one at the first tick, so the stage
    // should be at rest beforehand.
    for (int ticks = 1; ticks < 600 * 24; ++ticks) {
      tick();
      if (world->http.busy()) return ticks;
    }
    return -1;
  }

  Root& root() { return *app->stage().root().controller<Root>(); }

  outside::WebServer server;
};

// Seconds go in and ticks come out: " 60.9\n" is cut to 60 and gives 60 * 24 = 1440. The last case
// matters because 178956971 * 24 is 4294967304, which would wrap round to 8 in 32 bits. Like 1e99,
// it must stop at 2147483640, the largest multiple of 24 that an int holds.
TEST(SettingsAnswer, ReadsNumbersLenientlyAndNeverOverflows) {
  const std::pair<std::string, int> cases[] = {{"300", 7200},
                                               {" 60.9\n", 1440},
                                               {"1e2", 2400},
                                               {"60s", 0},
                                               {"", 0},
                                               {"nan", 0},
                                               {"-5", 0},
                                               {"1e99", INT_MAX / 24 * 24},
                                               {"178956971", INT_MAX / 24 * 24}};
  for (const auto& [text, ticks] : cases) {
    const auto answer = parseSettingsAnswer("<x><header_rotation_time>" + text + "</header_rotation_time></x>");
    EXPECT_EQ(answer.value().header_rotation_time, ticks) << text;
  }
}

TEST_F(Online, TheListIsReachedWhateverTheServerDoes) {
  // Makes the stalled reply fail after a second, so that its case ends soon.
  http_options.longest_silence = 1s;
  // An answer that arrives without any settings sets the rotation to 0, whereas one that is cut
  // off, refused or stalled leaves the default. The smart_banner that the cut and refused answers
  // do carry is not taken either.
  const std::tuple<Reply, int, int> cases[] = {
      {{"<a><smart_banner>1</smart_banner><header_rotation_time>300</header_rotation_time></a>"}, 1, 300 * 24},
      {{""}, 0, 0},
      {{"no markup"}, 0, 0},
      {{"<a><smart_banner>1</smart_banner>"}, 0, kDefaultRotation},
      {{"<a><smart_banner>1</smart_banner></a>", 500}, 0, kDefaultRotation},
      {{.stall = true}, 0, kDefaultRotation}};
  for (const auto& [reply, smart_banner, rotation] : cases) {
    server.serve(kSettingsPath, reply);
    boot();
    EXPECT_EQ(root().ads().smart_banner_flag, smart_banner) << reply.body;
    EXPECT_EQ(root().header().header_rotation_time, rotation) << reply.body;
  }
  // The first launch's request is compared with the clock of the last world, which relies on both
  // worlds starting at the same time.
  EXPECT_THAT(server.requests().at(0),
              FieldsAre("POST", kSettingsPath + ("?r=" + std::to_string(world->clock.milliseconds())),
                        "application_id=tartuvo"));
  // No expectation follows, because boot itself asserts that the title is reached.
  settings.web_host = "https://127.0.0.1:1";
  boot();
}

TEST_F(Online, WithNoHostsNothingIsAskedAndNothingOpens) {
  settings = {};
  device.screen = {720, 1280};
  // Not boot, because settle would finish a download before the test could notice it. The loop
  // below looks before each tick instead.
  launch();
  for (; app->needsTicks(); tick()) ASSERT_FALSE(world->http.busy());
  EXPECT_EQ(clip("view_mc").label(), "error");
  EXPECT_FALSE(clip("banner_btn").buttonMode());
  tap("banner_btn");
  tap("menu1_mc.room_btn");
  EXPECT_FALSE(world->http.busy());
  EXPECT_THAT(world->links.opened, IsEmpty());
}

TEST_F(Online, IconsShowInOrderWhereverThereIsRoomForThem) {
  // "absent" has no picture on the server but still uses up one of the eight places, so "ninth" is
  // not fetched and seven icons are the most that can show. The others close the gap, which puts
  // the blue "b" on the second button.
  serveIconList({"a", "absent", "b", "c", "d", "e", "f", "g", "ninth"});
  for (const char* path : {"/a", "/c", "/d", "/e", "/f", "/g", "/ninth"}) server.serve(path, {png(kRed)});
  server.serve("/b", {png(kBlue)});
  boot();
  EXPECT_THAT(server.requests("/ninth"), IsEmpty());
  EXPECT_THAT(iconLinks(), ElementsAre("market://a", "market://b", "market://c", "market://d", "market://e"));
  EXPECT_EQ(colourOf("app2_btn"), kBlue);

  enter(1);
  EXPECT_THAT(iconLinks(), SizeIs(7));
  EXPECT_EQ(colourAt(clip("app1_btn").stageMatrix() * stage::Point{34, 0}), kRed);
  tap("open_btn");
  EXPECT_THAT(iconLinks(), SizeIs(7));
  EXPECT_FALSE(clip("app8_btn").visible());
}

TEST_F(Online, AddressesOfOtherKindsAreNeitherFetchedNorOpened) {
  const outside::ScratchFolder folder;
  folder.write("local.png", png(kGreen));
  server.serve("/a", {png(kRed)});
  server.serve("/text", {"not a picture"});
  // Each record has one thing wrong: a picture from a local file, a reply that is no picture, and
  // a link to a local file. The third has a good picture, so a button may show, but tapping it
  // must open nothing.
  serveSettings("<icon_list image='file://" + (folder / "local.png").string() + "'>market://local</icon_list>" +
                "<icon_list image='" + server.host() + "/text'>market://text</icon_list>" +  //
                "<icon_list image='" + server.host() + "/a'>file:///etc/passwd</icon_list>");
  boot();
  EXPECT_FALSE(clip("app2_btn").visible());
  EXPECT_THAT(iconLinks(), IsEmpty());
}

TEST_F(Online, AnOldIconStandsInOnlyForTheSameAddress) {
  serveIconList({"a", "b"});
  server.serve("/a", {png(kRed)});
  server.serve("/b", {png(kBlue)});
  boot();

  // "other" takes the second place but has no picture, and the blue one kept from "b" must not
  // fill in for it. "/a" fails this time, yet its address is unchanged, so yesterday's red picture
  // stays.
  serveIconList({"a", "other"});
  server.serve("/a", {.status = 500});
  returnNextDay();
  settle();
  EXPECT_THAT(iconLinks(), ElementsAre("market://a"));
  EXPECT_EQ(colourOf("app1_btn"), kRed);

  // Now the list itself fails to arrive, and the icons of the last good list remain.
  server.serve(kSettingsPath, {.status = 500});
  returnNextDay();
  settle();
  EXPECT_THAT(iconLinks(), ElementsAre("market://a"));
}

TEST_F(Online, AnAnswerThatOutlivesItsLoaderChangesNothing) {
  serveSettings("<smart_banner>1</smart_banner>");
  launch();
  while (!world->http.busy()) tick();
  // Moves the content on by hand while the settings are still on their way, so the answer comes in
  // after the loader has gone.
  clip("content_mc").show("in_title");
  settle();
  EXPECT_EQ(root().ads().smart_banner_flag, 0);
}

// At 1080 by 1920 the 720 units of width are drawn at 1.5 pixels each, which leaves 1280 units of
// height and so room for the header page.
struct Header : Online {
  Header() { device.screen = {1080, 1920}; }

  /// Blue, with a red picture at the left that links to `href`.
  void servePage(const std::string& href, const std::string& title = "Tartuvo news") {
    server.serve("/app/tartuvo/a.png", {png(kRed)});
    server.serve(kHeaderPath, {"<title>" + title + "</title><body style='margin: 0; background: #00f'><a href='" +
                               href + "'><img src='a.png' width=100 height=40></a>"});
  }

  // Twenty units down is the middle of the 40 unit tall picture that servePage puts at the top
  // left. An x below 100 therefore lands on the picture, and a larger one on the blue beside it.
  stage::Point onPage(float x) {
    const stage::Rect view = clip("view_mc").stageBounds();
    return {view.x + x, view.y + 20};
  }
};

TEST_F(Header, ThePageFillsItsViewInEveryLayoutAndItsLinksOpenOutside) {
  servePage("https://elsewhere.example/?a=b");
  // Each height gives another layout, which the page's address names as v: full, smart_info and
  // info_only in this order.
  for (const int height : {1280, 1180, 1167}) {
    device.screen = {720, height};
    boot();
    EXPECT_EQ(clip("view_mc").label(), "webview");
    EXPECT_TRUE(app->stage().visibleArea().contains(clip("page_mc").stageBounds()));
    EXPECT_EQ(colourAt(onPage(50)), kRed);
    EXPECT_EQ(colourAt(onPage(715)), kBlue);
    // This tap falls beside the picture and must open nothing, so the list below holds one link
    // and not two.
    tapAt(onPage(150));
    tapAt(onPage(50));
    EXPECT_THAT(world->links.opened, ElementsAre("https://elsewhere.example/?a=b"));
  }
  // On this squarer screen no page is asked for, so the queries number three after four boots.
  device.screen = {768, 1024};
  boot();
  EXPECT_THAT(queries(kHeaderPath), ElementsAre("?c=1&v=full&ver=1.0&la=en", "?c=1&v=smart_info&ver=1.0&la=en",
                                                "?c=1&v=info_only&ver=1.0&la=en"));
}

TEST_F(Header, ALinkToThePageItselfLoadsInsideUntested) {
  for (const std::string href : {"?more=1", "header_android.php#top"}) {
    servePage(href);
    boot();
    // Replaced only after the first page is up, so green can come from nothing but the tapped
    // link. The title "More" would fail the check made on the header page, and the page shows all
    // the same.
    server.serve(kHeaderPath, {"<title>More</title><body style='background: #0f0'>"});
    tapAt(onPage(50));
    // A fragment is not sent to a server, so "#top" asks for the bare path and leaves an empty
    // query.
    EXPECT_EQ(queries(kHeaderPath).back(), href.starts_with('?') ? href : "") << href;
    EXPECT_EQ(colourAt(onPage(50)), kGreen) << href;
    EXPECT_THAT(world->links.opened, IsEmpty()) << href;
  }
}

TEST_F(Header, AWrongPageGivesWayToTheFallbackBannerUntilTheNextGoodOne) {
  servePage("");
  boot();
  // The first reply succeeds but carries another page's title, as a network's sign-in page would;
  // the second fails outright.
  for (const Reply& wrong : {Reply{"<title>Sign in to the network</title>"}, Reply{.status = 503}}) {
    server.serve(kHeaderPath, wrong);
    ticksToNextRequest();
    settle();
    tapAt(onPage(50));
    // The banner's frame tells which of the five links belongs to it: frame 2 opens "other2", the
    // second entry of header_banner_array.
    EXPECT_THAT(std::exchange(world->links.opened, {}),
                ElementsAre("market://details?id=other" + std::to_string(clip("banner_btn.image_mc").frame())));
    servePage("");
    ticksToNextRequest();
    settle();
    EXPECT_FALSE(find("banner_btn"));
  }
  returnNextDay();
  EXPECT_EQ(clip("view_mc").frame(), 1);

  server.serve(kHeaderPath, {.status = 503});
  // In this lower layout a failed page leaves the error label alone, with no fallback banner.
  device.screen = {720, 1170};
  boot();
  EXPECT_EQ(clip("view_mc").label(), "error");
  EXPECT_FALSE(find("banner_btn"));
}

TEST_F(Header, ReloadsAtTheServersPaceWithTheLanguageAndAnEscapedIdentifier) {
  // Unescaped, "&la=x" would read as a second language parameter and "#1" would be cut off as a
  // fragment.
  advertising_id = "a&la=x #1";
  serveSettings("<header_rotation_time>60</header_rotation_time>");
  boot();
  tap("open_btn");
  tap("lang_ja_btn");
  ticksToNextRequest();
  EXPECT_THAT(queries(kHeaderPath), ElementsAre("?c=1&v=full&ver=1.0&adid=a%26la%3Dx%20%231&la=en",
                                                "?c=2&v=full&ver=1.0&adid=a%26la%3Dx%20%231&la=ja"));
  EXPECT_EQ(ticksToNextRequest(), 60 * 24 + 1);

  // One second under the shortest pace that is followed: reloading stops altogether instead of
  // being slowed to 60.
  serveSettings("<header_rotation_time>59</header_rotation_time>");
  boot();
  EXPECT_EQ(ticksToNextRequest(), -1);
}

/// Answers that keep within every limit of size, and would once have kept the game from drawing and taking taps, or
/// have swollen its memory.
struct Hostile : Header {
  Hostile() {
    // Long enough for a good answer even under the sanitizers, and short enough to wait for.
    work_deadline = 2s;
    serveSettings("");
  }

  /// Until the list shows and the header page, which has arrived, is being built.
  void launchUntilThePageIsBuilt() {
    launch();
    const auto start = std::chrono::steady_clock::now();
    // All four conditions are needed: the list is up, no download is left, and work is still going
    // on, which then is the building of the page. The limit is in real time because that work does
    // not wait for ticks.
    while (!find("content_mc") || place() != "title" || world->http.busy() || !world->work.busy()) {
      ASSERT_LT(std::chrono::steady_clock::now() - start, 10s);
      tick();
      std::this_thread::sleep_for(1ms);
    }
  }

  std::string html(const std::string& body) { return "<title>Tartuvo news</title><body style='margin: 0'>" + body; }
};

TEST_F(Hostile, NoAnswerStopsTheGameOrIsKeptLargerThanItIsDrawn) {
  std::string rules, chains, fonts, pictures;
  // The page has no q element, so none of the rules can match. Finding that out means trying the
  // many ways to fit nine nested divs into the eighteen around each "x".
  for (int i = 0; i < 30; ++i) rules += "q div div div div div div div div div { color: red }";
  for (int i = 0; i < 26; ++i) chains += repeated("<div>", 18) + "x" + repeated("</div>", 18);
  for (int i = 0; i < 470; ++i) fonts += "<span style='font-size: " + std::to_string(201 + i) + "px'>A</span>";
  for (int i = 0; i < 12; ++i) pictures += "<img src='/p" + std::to_string(i) + ".png' width=50 height=50>";
  const std::string large = png(kRed, 2048, 2048);
  const std::string endless_scans = outside::progressiveJpeg(64, 64, 1000);

  // Refused before it is decoded: the banner is asked for again ten seconds later, and the interstitial never shows.
  settings.ad_host = server.host();
  server.serve("/ad", {endless_scans});
  boot();
  ticksToNextRequest();
  settle();
  // Ten seconds of 24 ticks, and the tick that sends the request.
  EXPECT_EQ(ticksToNextRequest(), 241);
  enter(1);
  tap("home_btn");
  settle();
  EXPECT_NE(clip("interstitial_mc").label(), "show");
  settings.ad_host.clear();

  // An icon of endless scans is left out, and a large one is kept at the most that it is drawn.
  serveIconList({"scans", "large"});
  server.serve("/scans", {endless_scans});
  server.serve("/large", {large});
  boot();
  EXPECT_THAT(iconLinks(), ElementsAre("market://large"));
  // Pictures are filed by place in the list, so "large", the second name, is "icon2".
  const platform::Image& icon = clip("content_mc").controller<MainContent>()->icon_loader.at("icon2").picture;
  EXPECT_THAT(icon, FieldsAre(72 * 3 / 2, 72 * 3 / 2, testing::Each(kRed)))
      << "drawn 72 units wide, at 1.5 pixels each";
  // With the icons gone as well as the ads, busy work below speaks for the page.
  serveSettings("");

  // A page that litehtml would match styles to for many seconds: the game goes on meanwhile, and then the page fails.
  server.serve(kHeaderPath, {html("<style>" + rules + "</style>" + chains)});
  launchUntilThePageIsBuilt();
  // The tap has to take the player into the game while the page is still being built. Should the
  // building end first, the loop stops and the expectations after it say so.
  tap("menu1_mc.room_btn");
  while (world->work.busy() && place() != "play") tick();
  EXPECT_EQ(place(), "play");
  EXPECT_TRUE(world->work.busy()) << "the page was built before the tap was answered";
  // Lasts until the work deadline of two seconds ends the building, after which the fallback
  // banner takes the page's place.
  settle();
  EXPECT_EQ(clip("view_mc").label(), "error");
  EXPECT_TRUE(find("banner_btn"));

  // Type of every size, and pictures of four million pixels: the page shows.
  for (int i = 0; i < 12; ++i) server.serve("/p" + std::to_string(i) + ".png", {large});
  for (const std::string& body : {fonts, pictures}) {
    server.serve(kHeaderPath, {html(body)});
    boot();
    EXPECT_EQ(clip("view_mc").label(), "webview") << body.substr(0, 40);
  }
  EXPECT_EQ(colourAt(onPage(25)), kRed);
}

TEST_F(Hostile, NoAddressLongerThanAnyIsKept) {
  // A prefix of 1.5 MB, which each record would copy.
  const std::string long_prefix = server.host() + "/" + std::string(1'500'000, 'x');
  const std::string answer = "<s><icon_image_url>" + long_prefix + "</icon_image_url>" +
                             repeated("<icon_list image='a'>market://a</icon_list>", APPS_MAX) + "</s>";
  const std::vector<IconRecord> records = parseSettingsAnswer(answer).value().icon_info_array;
  ASSERT_THAT(records, SizeIs(APPS_MAX));
  for (const IconRecord& record : records) {
    // The limit is on the three texts together, so a long prefix cannot be moved from one field to
    // another.
    EXPECT_LE(record.image_url.size() + record.app_url.size() + record.image_code.size(), 1000u);
  }
  server.serve("/a", {png(kRed)});
  server.serve(kSettingsPath, {answer});
  boot();
  EXPECT_THAT(clip("content_mc").controller<MainContent>()->icon_info_array, IsEmpty());

  // A link too long to keep, beside a picture's name too long to fetch.
  const std::string too_long(platform::kLongestAddress, 'x');
  serveSettings("<icon_image_url>" + server.host() + "/</icon_image_url><icon_list image='a'>market://" + too_long +
                "</icon_list><icon_list image='a?" + too_long + "'>market://b</icon_list>");
  boot();
  // The first record keeps its picture and loses its link, so its button shows but opens nothing.
  // The second loses its picture and gets no button.
  EXPECT_TRUE(clip("app1_btn").visible());
  EXPECT_FALSE(clip("app2_btn").visible());
  EXPECT_THAT(iconLinks(), IsEmpty());
}

TEST_F(Hostile, ASlowIconHoldsTheLogoOnlyForALittleWhile) {
  device.screen = {720, 1120};  // With no room for the header page, which would be fetched after the logo.
  server.serve("/good", {png(kBlue)});
  // One reply never comes; the other keeps trickling in for a minute, so it is never silent for
  // long.
  for (const Reply& slow : {Reply{.stall = true}, Reply{.body = png(kRed), .spread = 60s}}) {
    serveIconList({"good", "slow"});
    server.serve("/slow", slow);
    launch();
    const auto good_is_in = [this] {
      const stage::Clip* content = find("content_mc");
      return content && content->controller<MainContent>()->icon_loader.contains("icon1");
    };
    const auto start = std::chrono::steady_clock::now();
    // Waits in real time until the good icon is in and the slow one has been asked for. The test's
    // clock stands still meanwhile, so none of the permitted wait is used up yet.
    while (!good_is_in() || server.requests("/slow").empty()) {
      ASSERT_LT(std::chrono::steady_clock::now() - start, 10s);
      tick();
      std::this_thread::sleep_for(1ms);
    }
    // One millisecond short of the limit, where even a hundred ticks must not end the wait. The
    // next millisecond and a single tick then do.
    world->clock.advance(std::chrono::milliseconds(DataLoader::kLongestIconWait - 1));
    tick(100);
    EXPECT_NE(place(), "title");
    world->clock.advance(1ms);
    tick();
    EXPECT_FALSE(world->http.busy() || world->work.busy()) << "the slow download is dropped";
    settle();
    EXPECT_EQ(place(), "title");
    EXPECT_THAT(iconLinks(), ElementsAre("market://good"));
  }
}

TEST_F(Hostile, APageIsKeptAtWhatItDrawsWhateverItIsSent) {
  // One link over five thousand words, with a long address: it opens from a tap on any of them.
  const std::string address = "https://elsewhere.example/" + std::string(3000, 'a');
  // Stored anew with each word, an address of some 3000 characters would take about 15 MB over
  // 5000 words.
  server.serve(kHeaderPath, {html("<a href='" + address + "'>" + repeated("word ", 5000) + "</a>")});
  boot();
  tapAt(onPage(650));
  EXPECT_THAT(std::exchange(world->links.opened, {}), ElementsAre(address));

  // Six pictures of noise and six style sheets, each of 4 MB: of each picture only what the strip shows is kept, and of
  // the sheets what litehtml can take.
  std::string body;
  // The numbers after the question mark make six different addresses out of each file served.
  for (int i = 0; i < 6; ++i) {
    body += "<img src='/noise.png?" + std::to_string(i) + "'><link rel=stylesheet href='/large.css?" +
            std::to_string(i) + "'>";
  }
  server.serve("/noise.png", {outside::noisePng(1000, 1000)});
  // The 17 characters of the rule, 4096 times and then 60 times, come to 4177920. Nesting the
  // calls keeps the recursion at most 4096 deep, where a single call would go 245760 deep.
  server.serve("/large.css", {repeated(repeated("p { color: red }\n", 1 << 12), 60)});
  server.serve(kHeaderPath, {html(body)});
  // Not boot, because what is kept has to be looked at while the page is arriving.
  launch();
  std::size_t pictures = 0, sheet_text = 0;
  // No source can mean that the page has not begun or that it is done, and `begun` tells the two
  // apart. The largest values seen are kept, since the source grows between looks.
  for (bool begun = false; !begun || world->web_view.arriving(); std::this_thread::sleep_for(1ms)) {
    tick();
    const platform::PageSource* source = world->web_view.arriving();
    if (!source) continue;
    begun = true;
    pictures = std::max(pictures, source->pictures.size());
    for (const auto& [url, picture] : source->pictures) {
      EXPECT_THAT(picture.image, FieldsAre(168, 168, SizeIs(168 * 168))) << "112 units tall, at 1.5 pixels each";
      // The picture's full size is still known after it has been scaled down.
      EXPECT_THAT(picture.whole, FieldsAre(1000, 1000));
    }
    std::size_t text = 0;
    for (const auto& [url, sheet] : source->sheets) text += sheet.size();
    sheet_text = std::max(sheet_text, text);
  }
  EXPECT_EQ(clip("view_mc").label(), "webview");
  EXPECT_EQ(pictures, 6u);
  EXPECT_EQ(sheet_text, 256u << 10) << "four sheets as long as an import takes";
}

// Twelve sheets of 9.5 seconds, one after another, would take 114 seconds, though none of them is
// too slow by itself.
TEST_F(Hostile, ALoadThatOverrunsItsTimeGivesWayToTheFallbackBanner) {
  // Each style sheet imports the next, and takes its time, within every limit of one download.
  for (int i = 0; i < 12; ++i) {
    server.serve("/c" + std::to_string(i) + ".css",
                 {.body = "@import 'c" + std::to_string(i + 1) + ".css';", .spread = 9500ms});
  }
  server.serve(kHeaderPath, {html("<link rel=stylesheet href='/c0.css'>")});
  launch();
  const auto start = std::chrono::steady_clock::now();
  while (!find("banner_btn")) {
    // Given up at its deadline, and not when the sheet on its way ends.
    ASSERT_LT(std::chrono::steady_clock::now() - start, 25s);
    tick();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(clip("view_mc").label(), "error");
  // The third sheet is asked for about 19 seconds in, so a load given up before 25 seconds has
  // sent two or three requests.
  EXPECT_THAT(server.requests("/c"), SizeIs(testing::AllOf(testing::Ge(2u), testing::Le(3u))));
}

TEST_F(Hostile, ASecurePageLoadsNothingOverPlainHttp) {
  const outside::WebServer plain(false);
  // The base address turns the relative addresses of the sheet, the picture and the link into
  // plain HTTP ones. Only the link may be used, since it opens outside the page.
  server.serve(kHeaderPath, {html("<base href='" + plain.host() + "/'><link rel=stylesheet href='look.css'>" +
                                  "<img src='a.png' width=100 height=40><a href='more'>more</a>")});
  boot();
  EXPECT_EQ(clip("view_mc").label(), "webview");
  // Just right of the picture, which keeps its width of 100 although it is not loaded, and so on
  // the word "more".
  tapAt(onPage(120));
  EXPECT_THAT(world->links.opened, ElementsAre(plain.host() + "/more"));
  EXPECT_THAT(plain.requests(), IsEmpty());
}

// Banners and interstitials are fetched from the same path and get the same green picture; the
// unit in the query tells them apart.
struct Ads : Online {
  Ads() {
    settings.ad_host = server.host();
    settings.adnet_code = "pub/1";
    settings.adnet_interstitial_code = "pub/2";
    server.serve("/ad", {png(kGreen)});
  }

  /// Into a game and home again, up to the first frame of the list screen.
  void visitAGame() {
    enter(1);
    tap("home_btn");
    while (place() != "title") tick();
  }

  /// Ticks until an interstitial shows; -1 if all comes to rest without one.
  int ticksToInterstitial() {
    int ticks = 0;
    for (; app->stage().underWay() && clip("interstitial_mc").label() != "show"; ++ticks) tick();
    return clip("interstitial_mc").label() == "show" ? ticks : -1;
  }
};

TEST_F(Ads, TheBannerIsStandardOrSmartAsTheSettingsSay) {
  boot();
  // The middle of the banner strip is green for both formats, but only the smart one reaches the
  // screen's edge at 5.
  EXPECT_EQ(colourAt({360, 1070}), kGreen);
  EXPECT_NE(colourAt({5, 1070}), kGreen);
  serveSettings("<smart_banner>1</smart_banner>");
  boot();
  EXPECT_EQ(colourAt({5, 1070}), kGreen);
  EXPECT_THAT(queries("/ad"), ElementsAre("?unit=pub%2F1&format=banner", "?unit=pub%2F1&format=smart_banner"));
}

TEST_F(Ads, AFailedBannerIsAskedForAgainAfterTenSeconds) {
  server.serve("/ad", {"not a picture"});
  boot();
  ticksToNextRequest();
  settle();
  server.serve("/ad", {png(kGreen)});
  EXPECT_EQ(ticksToNextRequest(), 241);
  settle();
  EXPECT_EQ(colourAt({360, 1070}), kGreen);
  // A banner that has loaded is not asked for again within the ten minutes watched.
  EXPECT_EQ(ticksToNextRequest(), -1);
}

TEST_F(Ads, AnInterstitialFollowsItsNoticeAtMostOnceInThreeMinutes) {
  device.language = "ja";
  boot();
  visitAGame();
  EXPECT_TRUE(speaks("ja"));
  tap("menu1_mc.room_btn");
  EXPECT_EQ(ticksToInterstitial(), 71);
  EXPECT_EQ(colourAt({360, 560}), kGreen);
  tap("menu1_mc.room_btn");
  EXPECT_EQ(place(), "title") << "neither the notice nor the ad lets a tap through";
  tap("interstitial_mc.close_btn");

  // Exactly three minutes is still too soon. One millisecond more is enough.
  world->clock.advance(3min);
  visitAGame();
  EXPECT_EQ(ticksToInterstitial(), -1);
  world->clock.advance(1ms);
  visitAGame();
  EXPECT_EQ(ticksToInterstitial(), 71);
  EXPECT_THAT(queries("/ad?unit=pub%2F2"), SizeIs(2)) << "none is asked for while one is ready";
}

TEST_F(Ads, InAResizedWindowTheAppKeepsToTheMiddleAndAnInterstitialCanBeClosed) {
  boot();
  stage::Stage& stage = app->stage();
  stage.setScreenSize(360, 960);
  // A width of 360 halves the 720 units, so the app's 1120 units of height take 560 pixels, and
  // the 400 left over are split into 200 above and 200 below.
  EXPECT_EQ(stage.toScreen() * stage::Stage::kAppArea, (stage::Rect{0, 200, 360, 560}));

  visitAGame();
  ticksToInterstitial();
  // The window changes while the ad is up, and the close button has to move with it or the player
  // could not get back to the game.
  stage.setScreenSize(720, 1120);
  EXPECT_TRUE(stage.screen().contains(stage.toScreen() * clip("interstitial_mc.close_btn").stageBounds()));
}

}  // namespace
}  // namespace frame
