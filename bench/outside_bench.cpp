// The game against a loopback HTTPS server that gives one hostile answer, beside one that gives none: how long the
// thread that draws and takes taps is held up at a time, and the memory that the game and its workers take.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/app.h"
#include "drive/reach.h"
#include "outside/pictures.h"
#include "outside/web_server.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_store.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr char kTitle[] = "Tartuvo news";
constexpr char kHeader[] = "/app/tartuvo/header_android.php";
constexpr auto kTick = Time::duration(1s) / stage::Stage::kFrameRate;
/// Past the longest deadline of any work.
constexpr auto kStay = 10s;

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

/// What a well-behaved server answers: three icons, a page with a picture and a link, and ads.
void serveWell(outside::WebServer& server) {
  std::string icons = "<icon_image_url>" + server.host() + "/</icon_image_url>";
  for (const char* name : {"a", "b", "c"}) {
    icons += "<icon_list image='" + std::string(name) + "'>market://" + name + "</icon_list>";
    server.serve("/" + std::string(name), {outside::png(outside::kBlue, 144, 144)});
  }
  server.serve("/app/setting/app_icon_list_android.php", {"<s>" + icons + "</s>"});
  server.serve("/app/tartuvo/a.png", {outside::png(outside::kRed, 200, 80)});
  server.serve(kHeader, {std::string("<title>") + kTitle + "</title><body style='background: #00f'>" +
                         "<a href='?more'><img src='a.png' width=100 height=40></a> News of the shops"});
  server.serve("/ad", {outside::png(outside::kGreen, 640, 100)});
}

std::string page(const std::string& body) { return std::string("<title>") + kTitle + "</title><body>" + body; }

const std::string& endlessScans() {
  static const std::string bytes = outside::progressiveJpeg(2048, 2048, 1000);
  return bytes;
}

const std::string& large() {
  static const std::string bytes = outside::png(outside::kRed, 2048, 2048);
  return bytes;
}

/// One hostile answer, in place of a good one.
const std::map<std::string, std::function<void(outside::WebServer&)>> kCases = {
    {"WellBehaved", [](outside::WebServer&) {}},
    {"EndlessScansInTheAds", [](outside::WebServer& server) { server.serve("/ad", {endlessScans()}); }},
    {"EndlessScansInTheIcons",
     [](outside::WebServer& server) {
       for (const char* name : {"/a", "/b", "/c"}) server.serve(name, {endlessScans()});
     }},
    {"LargeIcons",
     [](outside::WebServer& server) {
       std::string icons = "<icon_image_url>" + server.host() + "/</icon_image_url>";
       for (int i = 0; i < 8; ++i) icons += "<icon_list image='large'>market://" + std::to_string(i) + "</icon_list>";
       server.serve("/app/setting/app_icon_list_android.php", {"<s>" + icons + "</s>"});
       server.serve("/large", {large()});
     }},
    {"SlowStyles",
     [](outside::WebServer& server) {
       const std::string rules = repeated("q div div div div div div div div div { color: red }", 30);
       const std::string chains = repeated(repeated("<div>", 18) + "x" + repeated("</div>", 18), 26);
       server.serve(kHeader, {page("<style>" + rules + "</style>" + chains)});
     }},
    {"ManyLargeFonts",
     [](outside::WebServer& server) {
       std::string spans;
       for (int i = 0; i < 470; ++i) spans += "<span style='font-size: " + std::to_string(201 + i) + "px'>A</span>";
       server.serve(kHeader, {page(spans)});
     }},
    {"LargePicturesInThePage",
     [](outside::WebServer& server) {
       std::string pictures;
       for (int i = 0; i < 12; ++i) {
         pictures += "<img src='/p" + std::to_string(i) + ".png' width=60 height=50>";
         server.serve("/p" + std::to_string(i) + ".png", {large()});
       }
       server.serve(kHeader, {page(pictures)});
     }},
    // Twelve addresses on one path, which the server holds once, so that its memory is hardly part of the peak.
    {"NoisyPicturesInThePage",
     [](outside::WebServer& server) {
       std::string pictures;
       for (int i = 0; i < 12; ++i) pictures += "<img src='/noise.png?" + std::to_string(i) + "'>";
       server.serve("/noise.png", {outside::noisePng(1000, 1000)});
       server.serve(kHeader, {page(pictures)});
     }},
    {"LargeSheetsInThePage",
     [](outside::WebServer& server) {
       std::string links;
       for (int i = 0; i < 12; ++i) links += "<link rel=stylesheet href='/large.css?" + std::to_string(i) + "'>";
       server.serve("/large.css", {repeated("p { color: red }\n", 4000 << 10 >> 4)});
       server.serve(kHeader, {page(links + "News")});
     }},
    {"LongLink",
     [](outside::WebServer& server) {
       server.serve(kHeader, {page("<a href='/" + repeated("a", 3000) + "'>" + repeated("x ", 5000) + "</a>")});
     }},
};

double milliseconds(Time::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// The peak of a process's memory, in megabytes, since it started or last cleared it.
double peakOf(const std::string& process) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The largest peak so far of a worker that is still there, in megabytes. A worker's own count begins when it starts
/// afresh, unlike the system's count for children, which begins with the app's.
double largestChild() {
  std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
  double largest = 0;
  for (pid_t child; children >> child;) largest = std::max(largest, peakOf(std::to_string(child)));
  return largest;
}

/// At the pace of the app's loop: a tick each 24th of a second, and a tap on the header page each half second, on its
/// link once the page shows. "outside" is the part of a tick that polls the downloads and the work and takes their
/// results, which is all that the answers cost the loop; the rest of a tick moves the animations on. A worker's peak is
/// looked at each tick.
void OutsideWork(benchmark::State& state, const std::string& name) {
  outside::WebServer server;
  serveWell(server);
  kCases.at(name)(server);

  platform::Settings settings;
  settings.web_host = settings.ad_host = server.host();
  settings.check_page_title = kTitle;
  settings.adnet_code = "banner";
  settings.adnet_interstitial_code = "interstitial";
  platform::MemoryStore store;
  platform::HeadlessPlatform world(store, {{1080, 1920}, "en"}, server.trusted(), {settings.ad_host});
  const stage::Package package(platform::packageFolder() / stage::Package::kFileName);

  // From here on: the server's answers, made above, are no part of the game's peak.
  std::ofstream("/proc/self/clear_refs") << "5";
  double longest_http = 0, longest_outside = 0, longest_tick = 0, longest_tap = 0, worker_peak = 0;
  for (auto _ : state) {
    app::App app(world.platform(), settings, package);
    stage::Stage& stage = app.stage();
    const Time::time_point start = Time::now();
    for (Time::time_point next = start; Time::now() - start < kStay; next += kTick) {
      std::this_thread::sleep_until(next);
      // As App::tick() does, in two parts.
      Time::time_point before = Time::now();
      world.http.poll();
      longest_http = std::max(longest_http, milliseconds(Time::now() - before));
      world.work.poll();
      world.web_view.poll();
      longest_outside = std::max(longest_outside, milliseconds(Time::now() - before));
      stage.tick();
      longest_tick = std::max(longest_tick, milliseconds(Time::now() - before));
      worker_peak = std::max(worker_peak, largestChild());
      if ((next - start) % 500ms >= kTick) continue;

      const auto views = drive::clipsNamed(stage, "view_mc");
      if (views.empty()) continue;
      const stage::Rect view = views.front()->stageBounds();
      const stage::Point link = stage.toScreen() * stage::Point{view.x + 50, view.y + 20};
      before = Time::now();
      stage.pointerDown(link);
      stage.pointerUp(link);
      longest_tap = std::max(longest_tap, milliseconds(Time::now() - before));
    }
  }
  state.counters = {{"http_ms", longest_http}, {"outside_ms", longest_outside}, {"tick_ms", longest_tick},
                    {"tap_ms", longest_tap},   {"peak_MB", peakOf("self")},     {"worker_peak_MB", worker_peak}};
}

const bool registered = [] {
  for (const auto& [name, serve] : kCases) {
    benchmark::RegisterBenchmark(("OutsideWork/" + name).c_str(), OutsideWork, name)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
