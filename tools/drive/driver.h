#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "stage/canvas.h"

namespace engine {
class PlayController;
}

namespace drive {

/// Plays the real app with no window, one command at a time. docs/testing.md lists the commands.
class Driver {
 public:
  using Json = nlohmann::ordered_json;
  /// Opens the store, at the start and at every restart.
  using StoreOpener = std::function<std::shared_ptr<platform::Store>()>;

  /// Stands in for the maker's servers. Its parts must outlast the driver.
  struct Network {
    platform::Settings settings;
    platform::Http& http;
    platform::Work& work;
    platform::WebView& web_view;
    platform::Ads& ads;
  };

  /// With no network, the app has no hosts and makes no request.
  Driver(const stage::Package& package, StoreOpener open_store, platform::Device device = {{720, 1120}, "en"},
         std::optional<Network> network = {});

  /// Carries out one line and gives its answer. A fault on the stage fails the command that met it. A blank line or a
  /// comment is answered with null.
  Json run(const std::string& line);
  /// Runs lines until one fails, and gives that one with its number and error; empty if none does.
  std::string runScript(std::istream& script, const std::function<void(const Json&)>& on_answer = {});

  app::App& app() { return *app_; }
  platform::HeadlessPlatform& platform() { return *platform_; }

  enum class Step { press, move, release, tick };
  /// Is given each step of the app to carry out, so that it can wait, time it or draw after it.
  std::function<void(Step, const std::function<void()>& step)> around_step = [](Step, const auto& step) { step(); };

 private:
  using Words = std::vector<std::string>;
  using Command = Json (Driver::*)(const Words&);

  Json tap(const Words& words);
  Json press(const Words& words);
  Json move(const Words& words);
  Json release(const Words& words);
  Json tapEach(const Words& words);
  Json tick(const Words& words);
  Json settle(const Words& words);
  Json targets(const Words& words);
  Json clip(const Words& words);
  Json field(const Words& words);
  Json sounds(const Words& words);
  Json expect(const Words& words);
  Json shot(const Words& words);
  Json restart(const Words& words);

  void tickOnce();
  stage::Point pointOf(const Words& words);
  const engine::PlayController& playController();

  const stage::Package& package_;
  const StoreOpener open_store_;
  const platform::Device device_;
  const std::optional<Network> network_;
  std::shared_ptr<platform::Store> store_;
  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<stage::Canvas> canvas_;  ///< Made by the first shot.
  std::vector<std::string> faults_;
  stage::Point pointer_;
};

}  // namespace drive
