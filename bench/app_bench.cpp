// The app on the real platform. bench/run.sh gives it a display and runs each benchmark in a process of its own.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <set>
#include <thread>

#include "app/loop.h"
#include "drive/driver.h"
#include "drive/reach.h"
#include "platform/desktop/desktop_platform.h"

namespace {

using namespace std::chrono_literals;
using Step = drive::Driver::Step;
using Time = std::chrono::steady_clock;

// One second is turned into the clock's fine unit before the division, since 1s / 24 in whole
// seconds would be zero.
constexpr auto kTick = Time::duration(1s) / stage::Stage::kFrameRate;
/// A quick player, who knows the way.
constexpr auto kBetweenTaps = 350ms;
constexpr auto kHeldDown = 60ms;
/// As the app's loop leaves free before a tick.
constexpr auto kMargin = 4ms;

double millisecondsSince(Time::time_point start) {
  return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

// Covers all threads of the process. ru_maxrss is a peak in kilobytes that never falls, so callers
// divide by 1024 for megabytes.
rusage usage() {
  rusage own{};
  getrusage(RUSAGE_SELF, &own);
  return own;
}

double cpuSeconds() {
  const rusage own = usage();
  return double(own.ru_utime.tv_sec + own.ru_stime.tv_sec) + double(own.ru_utime.tv_usec + own.ru_stime.tv_usec) / 1e6;
}

// Sorts its own copy and rounds the index down: of 10 samples, 0.99 gives index 8.91, so the ninth
// smallest, and a share of 1 gives the largest. There must be at least one sample, or size() - 1
// wraps.
double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::size_t(double(samples.size() - 1) * share));
}

// Must be declared ahead of whatever refers to its package or parts, so that it is destroyed after
// them.
struct Desktop {
  const stage::Package package{platform::packageFolder() / stage::Package::kFileName};
  platform::DesktopPlatform parts{"Tartuvo", {720, 1120}, platform::packageFolder(), {}};
};

/// Plays the walkthroughs into the real window, mixer and store.
class Player {
 public:
  explicit Player(bool at_a_persons_pace) : paced_(at_a_persons_pace) {
    driver_.around_step = [this](Step kind, const auto& step) { take(kind, step); };
  }

  // The set puts the files in name order, whatever order the folder lists them in. A failing
  // script marks the run as an error, but the later ones still play.
  void playAll(benchmark::State& state) {
    // Every round starts from an empty store, so a second round repeats the first one's work.
    desktop_.parts.store.data().clear();
    const std::filesystem::directory_iterator files(TARTUVO_SOURCE_DIR "/tests/walkthroughs");
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(files), end(files))) {
      std::ifstream script(file);
      driver_.run("restart");
      if (const std::string failure = driver_.runScript(script); !failure.empty()) state.SkipWithError(failure.c_str());
    }
  }

  // In milliseconds, one sample for every step that is not a tick, unless it drew a start's first
  // picture.
  std::vector<double> taps;
  std::vector<double> ticks;
  /// Each start's first picture, which FirstPicture measures from the program's start.
  std::vector<double> first_pictures;

 private:
  // Times one step with its sounds and its picture. The wait before it and the emptying of the
  // window's events after it stay out of the figure.
  void take(Step kind, const std::function<void()>& step) {
    // Counted from the start of the previous step, so a press that took 20 ms leaves about 40 of
    // the 60 ms before its release.
    if (paced_) waitUntil(last_ + (kind == Step::tick ? kTick : kind == Step::press ? kBetweenTaps : kHeldDown));
    last_ = Time::now();
    step();
    soundOut();
    bool drawn = false;
    if (stage::Stage& stage = driver_.app().stage(); stage.dirty()) {
      renderer_.draw(stage);
      desktop_.parts.window.present(renderer_.changed());
      drawn = true;
    }
    const double took = millisecondsSince(last_);
    // Steps of a start that draw nothing go to the usual lists, and starting_ stays set until one
    // draws.
    if (starting_ && drawn) {
      first_pictures.push_back(took);
      starting_ = false;
    } else {
      (kind == Step::tick ? ticks : taps).push_back(took);
    }
    while (desktop_.parts.window.wait(0ms)) continue;
  }

  /// As the app's loop waits: readying pictures until each tick, and waking each tick while some are on their way.
  void waitUntil(Time::time_point then) {
    for (Time::time_point now = Time::now(); now < then; now = Time::now()) {
      const Time::time_point wake = std::min(then, now + kTick);
      // Once no pictures are left to ready, the sleep below covers the rest of the wait in one go.
      if (!renderer_.prepare(wake - kMargin)) break;
      std::this_thread::sleep_until(wake);
    }
    std::this_thread::sleep_until(then);
  }

  // The driver's platform lists what is playing, and this passes on what is new. It relies on
  // later plays having higher channels: after 4, a list of 3, 5 and 6 plays 5 and 6.
  void soundOut() {
    for (const auto& play : driver_.platform().sound.playing()) {
      if (play.channel <= last_heard_) continue;
      last_heard_ = play.channel;
      play.music ? desktop_.parts.sound.playMusic(play.name, play.times, play.volume)
                 : desktop_.parts.sound.playEffect(play.name, play.volume);
    }
  }

  /// At every start, a walkthrough's own restarts included.
  std::shared_ptr<platform::Store> reopen() {
    // A mark kept from the last start would silence the new one if its channels began low again.
    last_heard_ = {};
    starting_ = true;
    // The store belongs to desktop_, so the deleter does nothing; the default one would delete a
    // member.
    return {&desktop_.parts.store, [](platform::Store*) {}};
  }

  const bool paced_;
  bool starting_ = false;
  Desktop desktop_;
  stage::Renderer renderer_{desktop_.parts.window.renderer(), desktop_.package};
  platform::Channel last_heard_{};
  // Comes after starting_, desktop_ and last_heard_, which reopen() uses, so that the callback
  // finds them ready even while the driver is being built.
  drive::Driver driver_{desktop_.package, [this] { return reopen(); }, {desktop_.parts.window.size(), "en"}};
  Time::time_point last_ = Time::now();
};

/// From the start of the program to its first picture, which SDL's dummy driver writes to a file.
void FirstPicture(benchmark::State& state) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tartuvo";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
  const auto frames = platform::storeFile().parent_path().parent_path() / "frames";
  for (auto _ : state) {
    // The wait below ends at the first file in this folder, so nothing may be left from the
    // iteration before.
    std::filesystem::remove_all(frames);
    std::filesystem::create_directories(frames);
    // The child inherits the working directory, which is where the dummy driver saves its frames.
    std::filesystem::current_path(frames);

    const Time::time_point start = Time::now();
    pid_t child = 0;
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    while (std::filesystem::is_empty(frames) && Time::now() - start < 5s) std::this_thread::sleep_for(500us);
    // Manual time is in seconds. A start that shows no picture counts as about 5 seconds, where
    // the wait gives up.
    state.SetIterationTime(millisecondsSince(start) / 1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
}
// With manual time, clearing the folder and ending the child are not counted.
BENCHMARK(FirstPicture)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From each half of a tap to its finished picture, the save included; and each tick with its picture.
void Walkthroughs(benchmark::State& state) {
  Player player(true);
  for (auto _ : state) player.playAll(state);
  state.counters = {
      {"tap_p50_ms", percentile(player.taps, 0.5)}, {"tap_p99_ms", percentile(player.taps, 0.99)},
      {"tap_max_ms", percentile(player.taps, 1)},   {"tick_p99_ms", percentile(player.ticks, 0.99)},
      {"tick_max_ms", percentile(player.ticks, 1)}, {"first_picture_max_ms", percentile(player.first_pictures, 1)},
      {"peak_MB", double(usage().ru_maxrss) / 1024}};
}
BENCHMARK(Walkthroughs)->Iterations(1)->Unit(benchmark::kSecond);

// Plays without pauses, two rounds in one process. As the peak cannot fall, 180 and then 183 would
// mean that the repeat needed 3 MB more.
void Memory(benchmark::State& state) {
  Player player(false);
  for (auto _ : state) {
    for (const char* round : {"first_peak_MB", "second_peak_MB"}) {
      player.playAll(state);
      state.counters[round] = double(usage().ru_maxrss) / 1024;
    }
  }
}
// A second iteration would begin with the peak already raised, and overwrite both figures.
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

/// Passes everything on, counts the frames, and asks the loop to end at the deadline.
class WatchedWindow : public platform::Window {
 public:
  // The time runs from construction, not from the first wait, so build it just before the loop
  // runs.
  WatchedWindow(Window& real, Time::duration stay) : real_(real), deadline_(Time::now() + stay) {}

  // With no patience given, the loop would sleep until an event; here it sleeps at most until the
  // deadline, and the next wait returns quit. Rounding up makes 0.4 ms left a wait of 1 ms, not an
  // early end.
  std::optional<Event> wait(std::optional<std::chrono::milliseconds> patience) override {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Time::now());
    return left > 0ms ? real_.wait(std::min(left, patience.value_or(left))) : Event{Event::Kind::quit};
  }
  platform::ScreenSize size() const override { return real_.size(); }
  SDL_Renderer* renderer() override { return real_.renderer(); }
  void present(const SDL_Rect& changed) override { ++frames, real_.present(changed); }
  void showHandCursor(bool hand) override { real_.showHandCursor(hand); }

  int frames = 0;

 private:
  Window& real_;
  const Time::time_point deadline_;
};

/// The app's own loop, in a room, with the music playing.
void StillScreen(benchmark::State& state) {
  constexpr auto kStay = 20s;
  Desktop desktop;
  desktop.parts.store.data().clear();
  app::App app(desktop.parts.platform(), {}, desktop.package);
  stage::Stage& stage = app.stage();
  for (const char* button : {"menu1_mc.room_btn", "new_btn", "start_btn"}) {
    while (stage.underWay()) app.tick();
    // No loop runs yet, so the ticks above let each screen settle first. A button that is missing
    // or out of reach throws, rather than leaving the wrong screen to be measured.
    const stage::Point point = drive::reach(*drive::clipsNamed(stage, button).at(0)).value();
    stage.pointerDown(point);
    stage.pointerUp(point);
  }
  // Two seconds of the loop take up what the last tap set off, before frames and processor time
  // are counted.
  WatchedWindow settling(desktop.parts.window, 2s);
  app::runLoop(app, settling);

  WatchedWindow still(desktop.parts.window, kStay);
  const double cpu_before = cpuSeconds();
  for (auto _ : state) app::runLoop(app, still);
  // A share of one core: 0.5 s of processor time over the 20 s is 2.5 percent.
  state.counters = {{"frames", still.frames}, {"cpu_percent", (cpuSeconds() - cpu_before) * 100 / kStay.count()}};
}
// The deadline of the window is used up by one iteration; another would quit at once.
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
