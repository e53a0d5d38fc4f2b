// The game against loopback servers that give one hostile answer, beside servers that give none: how long the thread
// that draws and takes taps is held up at a time, the memory that the game and its workers take, how many workers run
// at once, and what reaches the terminal.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "drive/reach.h"
#include "outside/caught_errors.h"
#include "outside/pictures.h"
#include "outside/scratch_folder.h"
#include "outside/web_server.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_store.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using outside::WebServer;

constexpr char kTitle[] = "Tartuvo news";
constexpr char kSettings[] = "/app/setting/app_icon_list_android.php";
constexpr char kHeader[] = "/app/tartuvo/header_android.php";
constexpr auto kTick = Time::duration(1s) / stage::Stage::kFrameRate;
/// Past the longest deadline of any work.
constexpr auto kStay = 10s;
/// Under the most that an answer may be.
constexpr std::size_t kFourMegabytes = 4'000'000;

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

/// The secure server, and a plain one beside it.
struct Servers {
  WebServer& secure;
  WebServer& plain;
};

std::string iconList(const std::string& prefix, const std::vector<std::string>& images) {
  std::string icons = "<icon_image_url>" + prefix + "</icon_image_url>";
  for (const std::string& image : images)
    icons += "<icon_list image='" + image + "'>market://" + image + "</icon_list>";
  return "<s>" + icons + "</s>";
}

/// What a well-behaved server answers: three icons, a page with a picture and a link, and ads. Each answer is spread
/// over the time given.
void serveWell(WebServer& server, std::chrono::milliseconds spread = {}) {
  const auto serve = [&](const std::string& path, std::string body) {
    server.serve(path, {.body = body, .spread = spread});
  };
  for (const char* name : {"a", "b", "c"}) serve("/" + std::string(name), outside::png(outside::kBlue, 144, 144));
  serve(kSettings, iconList(server.host() + "/", {"a", "b", "c"}));
  serve("/app/tartuvo/a.png", outside::png(outside::kRed, 200, 80));
  serve(kHeader, std::string("<title>") + kTitle + "</title><body style='background: #00f'>" +
                     "<a href='?more'><img src='a.png' width=100 height=40></a> News of the shops");
  serve("/ad", outside::png(outside::kGreen, 640, 100));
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

/// Twelve pictures of 4 MB in the page.
std::string servePictures(WebServer& server) {
  static const std::string noise = outside::noisePng(1000, 1000);
  std::string pictures;
  for (int i = 0; i < 12; ++i) {
    pictures += "<img src='/p" + std::to_string(i) + ".png' width=60 height=50>";
    server.serve("/p" + std::to_string(i) + ".png", {noise});
  }
  return pictures;
}

/// A 13 KB page of one link over 5,000 words, whose address of 3,000 characters is the page's own.
std::string longLink() {
  return "<a href='" + std::string(kHeader) + "?" + std::string(3000, 'a') + "'>" + repeated("a ", 5000) + "</a>";
}

struct Case {
  std::function<void(Servers)> serve;
  Time::duration stay = kStay;
};

/// One hostile answer, in place of a good one.
const std::map<std::string, Case> kCases = {
    {"WellBehaved", {[](Servers) {}}},
    {"EndlessScansInTheAds", {[](Servers servers) { servers.secure.serve("/ad", {endlessScans()}); }}},
    {"EndlessScansInTheIcons", {[](Servers servers) {
       for (const char* name : {"/a", "/b", "/c"}) servers.secure.serve(name, {endlessScans()});
     }}},
    {"LargeIcons", {[](Servers servers) {
       servers.secure.serve(kSettings, {iconList(servers.secure.host() + "/", std::vector<std::string>(8, "large"))});
       servers.secure.serve("/large", {large()});
     }}},
    {"SlowStyles", {[](Servers servers) {
       const std::string rules = repeated("q div div div div div div div div div { color: red }", 30);
       const std::string chains = repeated(repeated("<div>", 18) + "x" + repeated("</div>", 18), 26);
       servers.secure.serve(kHeader, {page("<style>" + rules + "</style>" + chains)});
     }}},
    {"ManyLargeFonts", {[](Servers servers) {
       std::string spans;
       for (int i = 0; i < 470; ++i) spans += "<span style='font-size: " + std::to_string(201 + i) + "px'>A</span>";
       servers.secure.serve(kHeader, {page(spans)});
     }}},
    {"LargePicturesInThePage",
     {[](Servers servers) { servers.secure.serve(kHeader, {page(servePictures(servers.secure))}); }}},
    {"LargeStyleSheets", {[](Servers servers) {
       std::string links;
       for (int i = 0; i < 12; ++i) {
         links += "<link rel='stylesheet' href='/s" + std::to_string(i) + ".css'>";
         servers.secure.serve("/s" + std::to_string(i) + ".css",
                              {"body { color: #123 } /*" + std::string(kFourMegabytes, ' ') + "*/"});
       }
       servers.secure.serve(kHeader, {page(links + "News")});
     }}},
    {"PaddedPngs", {[](Servers servers) {
       static const std::string padded = outside::paddedPng(kFourMegabytes);
       WebServer& server = servers.secure;
       server.serve(kSettings, {iconList(server.host() + "/", std::vector<std::string>(8, "padded"))});
       server.serve("/padded", {padded});
       server.serve("/ad", {padded});
       std::string pictures;
       for (int i = 0; i < 12; ++i) pictures += "<img src='/padded?" + std::to_string(i) + "' width=60 height=50>";
       server.serve(kHeader, {page(pictures)});
     }}},
    {"LongLink", {[](Servers servers) { servers.secure.serve(kHeader, {page(longLink())}); }}},
    {"LongLinkAndPictures",
     {[](Servers servers) { servers.secure.serve(kHeader, {page(longLink() + servePictures(servers.secure))}); }}},
    {"LongIconPrefix", {[](Servers servers) {
       const std::string prefix = servers.secure.host() + "/" + std::string(1'500'000, 'a') + "/";
       servers.secure.serve(kSettings, {iconList(prefix, {"1", "2", "3", "4", "5", "6", "7", "8"})});
     }}},
    {"ManyWorkers", {[](Servers servers) {
       static const std::string cmyk = outside::noiseJpeg(1200, 1200, {.progressive = true, .cmyk = true});
       WebServer& server = servers.secure;
       server.serve(kSettings, {iconList(server.host() + "/", std::vector<std::string>(8, "cmyk"))});
       server.serve("/cmyk", {cmyk});
       server.serve("/ad", {cmyk});
       server.serve(kHeader, {page(servePictures(server))});
     }}},
    {"ChainedImports",
     {[](Servers servers) {
        for (int i = 0; i < 40; ++i) {
          servers.secure.serve("/c" + std::to_string(i) + ".css",
                               {.body = "@import url(/c" + std::to_string(i + 1) + ".css);", .spread = 3s});
        }
        servers.secure.serve(kHeader, {page("<link rel='stylesheet' href='/c0.css'>News")});
      },
      30s}},
    {"SlowIcon", {[](Servers servers) {
       WebServer& server = servers.secure;
       const std::string slow = outside::png(outside::kBlue, 144, 144);
       // A byte a second.
       server.serve("/slow", {.body = slow, .spread = std::chrono::seconds(slow.size())});
       server.serve(kSettings, {iconList(server.host() + "/", {"a", "b", "c", "slow"})});
     }}},
    {"SlowAnswers", {[](Servers servers) { serveWell(servers.secure, 18s); }, 45s}},
    {"PlainBase", {[](Servers servers) {
       servers.plain.serve("/look.css", {"body { background: #f00 }"});
       servers.plain.serve("/a.png", {outside::png(outside::kRed)});
       servers.secure.serve(kHeader, {page("<base href='" + servers.plain.host() +
                                           "/'><link rel='stylesheet' href='look.css'><img src='a.png'>News")});
     }}},
};

/// The servers, in a process of their own, so that what they hold and copy is no part of the game's memory.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& name) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      {
        WebServer secure, plain(false);
        serveWell(secure);
        kCases.at(name).serve({secure, plain});
        say(up[1], secure.host() + "\n" + secure.trusted().trusted_certificates + "\n");
        // Until the game is done with them, or has gone.
        char done;
        while (read(down[0], &done, 1) > 0) {
        }
        say(up[1], std::to_string(plain.requests().size()) + "\n");
      }
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    from_ = fdopen(up[0], "r");
    to_ = down[1];
    host = line();
    certificate = line();
  }

  ~ServerProcess() {
    if (to_ >= 0) close(to_);
    std::fclose(from_);
    waitpid(pid_, nullptr, 0);
  }

  /// Ends the servers, and says how many requests the plain one had.
  int plainRequests() {
    close(std::exchange(to_, -1));
    return std::stoi(line());
  }

  pid_t pid() const { return pid_; }

  std::string host;
  std::string certificate;

 private:
  static void say(int fd, const std::string& text) {
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
  }

  std::string line() {
    char buffer[4096];
    if (!std::fgets(buffer, sizeof buffer, from_)) throw std::runtime_error("the servers did not start");
    std::string text = buffer;
    if (text.ends_with('\n')) text.pop_back();
    return text;
  }

  pid_t pid_ = -1;
  FILE* from_ = nullptr;
  int to_ = -1;
};

double milliseconds(Time::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }
double seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

/// A figure of a process's memory, in megabytes: VmRSS now, or VmHWM, its peak since it started or last cleared it.
double memoryOf(const std::string& process, std::string_view figure) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(figure)) return std::stod(line.substr(figure.size() + 1)) / 1024;
  }
  return 0;
}

/// Looks every two milliseconds at the game and its workers together: the children that its main thread started,
/// but for the servers.
class TreeWatch {
 public:
  explicit TreeWatch(pid_t servers) : servers_(servers), thread_([this] { run(); }) {}
  ~TreeWatch() {
    stopping_ = true;
    thread_.join();
  }

  double peak() const { return peak_; }
  int mostWorkers() const { return most_workers_; }
  /// What the watching itself took of the processor.
  double cpu() const { return cpu_; }

 private:
  void run() {
    const std::string children = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    while (!stopping_) {
      double tree = memoryOf("self", "VmRSS:");
      int workers = 0;
      std::ifstream list(children);
      for (pid_t child; list >> child;) {
        // A worker that has ended, and is yet to be waited for, holds nothing.
        const double memory = memoryOf(std::to_string(child), "VmRSS:");
        if (child == servers_ || memory == 0) continue;
        ++workers;
        tree += memory;
      }
      peak_ = std::max(peak_.load(), tree);
      most_workers_ = std::max(most_workers_.load(), workers);
      rusage own{};
      getrusage(RUSAGE_THREAD, &own);
      cpu_ = seconds(own.ru_utime) + seconds(own.ru_stime);
      std::this_thread::sleep_for(2ms);
    }
  }

  const pid_t servers_;
  std::atomic<bool> stopping_ = false;
  std::atomic<double> peak_ = 0;
  std::atomic<int> most_workers_ = 0;
  std::atomic<double> cpu_ = 0;
  std::thread thread_;
};

/// The system's certificates, and the servers' own, as a maker's real host would be checked against them.
std::string systemCertificatesAnd(const std::string& own, const outside::ScratchFolder& folder) {
  CURL* easy = curl_easy_init();
  const char* system = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAINFO, &system);
  std::ostringstream both;
  both << std::ifstream(system ? system : "").rdbuf() << std::ifstream(own).rdbuf();
  curl_easy_cleanup(easy);
  folder.write("certificates.pem", both.str());
  return folder / "certificates.pem";
}

/// At the pace of the app's loop: a tick each 24th of a second, with the clock moved on as much, and a tap on the
/// header page each half second, on its link once the page shows. "outside" is the part of a tick that polls the
/// downloads and the work and takes their results, which is all that the answers cost the loop; the rest of a tick
/// moves the animations on.
void OutsideWork(benchmark::State& state, const std::string& name) {
  ServerProcess servers(name);
  const outside::ScratchFolder folder;
  platform::HttpOptions http_options{.trusted_certificates = systemCertificatesAnd(servers.certificate, folder)};

  platform::Settings settings;
  settings.web_host = settings.ad_host = servers.host;
  settings.check_page_title = kTitle;
  settings.adnet_code = "banner";
  settings.adnet_interstitial_code = "interstitial";
  platform::MemoryStore store;
  const stage::Package package(platform::packageFolder() / stage::Package::kFileName);
  // What the game and its workers write to the terminal.
  const outside::CaughtErrors terminal;
  platform::HeadlessPlatform world(store, {{1080, 1920}, "en"}, http_options, {settings.ad_host});

  std::ofstream("/proc/self/clear_refs") << "5";
  double longest_http = 0, longest_outside = 0, longest_tick = 0, longest_tap = 0, list_shown = -1, page_shown = -1;
  const TreeWatch watch(servers.pid());
  for (auto _ : state) {
    app::App app(world.platform(), settings, package);
    stage::Stage& stage = app.stage();
    const Time::time_point start = Time::now();
    const auto stay = kCases.at(name).stay;
    for (Time::time_point next = start; Time::now() - start < stay; next += kTick) {
      std::this_thread::sleep_until(next);
      world.clock.advance(std::chrono::duration_cast<std::chrono::microseconds>(kTick));
      // As App::tick() does, in two parts.
      Time::time_point before = Time::now();
      world.http.poll();
      longest_http = std::max(longest_http, milliseconds(Time::now() - before));
      world.work.poll();
      longest_outside = std::max(longest_outside, milliseconds(Time::now() - before));
      stage.tick();
      longest_tick = std::max(longest_tick, milliseconds(Time::now() - before));

      const auto content = drive::clipsNamed(stage, "content_mc");
      if (list_shown < 0 && !content.empty() && content.front()->label() == "title") {
        list_shown = milliseconds(Time::now() - start) / 1000;
      }
      const auto views = drive::clipsNamed(stage, "view_mc");
      if (views.empty()) continue;
      const std::string_view view_state = views.front()->label();
      page_shown = view_state == "webview" ? 1 : view_state == "error" ? 0 : -1;
      if ((next - start) % 500ms >= kTick) continue;
      const stage::Rect view = views.front()->stageBounds();
      const stage::Point link = stage.toScreen() * stage::Point{view.x + 50, view.y + 20};
      before = Time::now();
      stage.pointerDown(link);
      stage.pointerUp(link);
      longest_tap = std::max(longest_tap, milliseconds(Time::now() - before));
    }
  }
  rusage own{};
  getrusage(RUSAGE_SELF, &own);
  state.counters = {{"http_ms", longest_http},
                    {"outside_ms", longest_outside},
                    {"tick_ms", longest_tick},
                    {"tap_ms", longest_tap},
                    {"peak_MB", memoryOf("self", "VmHWM:")},
                    {"tree_peak_MB", watch.peak()},
                    {"workers", watch.mostWorkers()},
                    {"terminal_B", static_cast<double>(terminal.bytes())},
                    {"cpu_s", seconds(own.ru_utime) + seconds(own.ru_stime) - watch.cpu()},
                    {"list_s", list_shown},
                    {"page", page_shown},
                    {"plain_requests", servers.plainRequests()}};
}

const bool registered = [] {
  for (const auto& [name, served] : kCases) {
    benchmark::RegisterBenchmark(("OutsideWork/" + name).c_str(), OutsideWork, name)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
