#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"
#include "outside/canned_http.h"
#include "platform/headless/memory_store.h"

namespace monkey {

const stage::Package& package();

/// What the maker's servers answer when all is well: three icons, a header page with a link, and ads.
outside::CannedHttp::Reply usualReply(const std::string& url);

/// The whole app under the driver, on a tall screen, with a store in memory. Whatever plays it throws
/// std::runtime_error at the first thing that goes wrong.
class Player {
 public:
  static constexpr platform::ScreenSize kScreen{720, 1280};

  /// With no server, the app has no hosts.
  explicit Player(nlohmann::json saved, outside::CannedHttp::Server server = {});

  /// Carries out a command of the driver's.
  void run(const std::string& command);
  /// Taps and settles, unless a tap cannot reach anything of that name.
  bool tryTap(const std::string& name);

  /// From wherever the app is, by taps alone: out of every window, close-up and scene to the next room, then to the
  /// game's title and to the list screen.
  void findWayHome();

  app::App& app() { return driver_.app(); }
  platform::FakeClock& clock() { return driver_.platform().clock; }
  platform::MemoryStore& store() { return *store_; }
  /// Null outside a game.
  engine::PlayController* game();

 private:
  std::optional<stage::Point> pointOf(const std::string& name);
  bool tapFirstOf(std::initializer_list<const char*> names);
  void findNextRoom();

  const std::shared_ptr<platform::MemoryStore> store_;
  outside::CannedHttp http_;
  /// So that downloads and the work on them take a number of polls, the same on every run.
  platform::InlineWork work_;
  platform::HtmlView web_view_{http_, work_};
  platform::HostedAds ads_;
  drive::Driver driver_;
};

}  // namespace monkey
