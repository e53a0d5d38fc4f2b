#pragma once

#include <gmock/gmock.h>
#include <memory>

#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_store.h"

namespace frame {

/// The real app on the real package, with a platform that a test can arrange beforehand and question afterwards.
/// A clip is named by the tail of its path, as "menu3_mc.room_btn"; of several, the frontmost is meant.
class FrameTest : public testing::Test {
 protected:
  /// Starts the app, or starts it again on what the store last flushed.
  void launch();
  /// Launches, and runs until the list screen is at rest.
  void boot();
  /// From the list screen to a game's title.
  void enter(int game);

  void tick(int count = 1);
  /// Ticks until no download or animation is under way.
  void settle();
  /// Presses and releases at a clip's middle, or at a point of the stage, whatever may lie over it.
  void tap(std::string_view name);
  void tapAt(stage::Point point);

  stage::Clip* find(std::string_view name);
  stage::Clip& clip(std::string_view name);
  /// The main content's label.
  std::string_view place() { return clip("content_mc").label(); }
  /// Whether every language clip on the stage shows this language.
  testing::AssertionResult speaks(std::string_view code);
  /// What is drawn at a point of the stage, as 0xFFRRGGBB.
  std::uint32_t colourAt(stage::Point point);
  std::uint32_t colourOf(std::string_view name) { return colourAt(clip(name).stageBounds().centre()); }
  std::vector<std::string> sounds() { return world->sound.takeStarted(); }

  platform::MemoryStore store;
  platform::Device device{{720, 1120}, "en"};
  platform::Settings settings;
  platform::HttpOptions http_options;
  /// In place of each kind of work's own.
  std::optional<std::chrono::milliseconds> work_deadline;
  std::optional<std::string> advertising_id;
  /// In place of the recording one.
  platform::Sound* sound_device = nullptr;

  std::unique_ptr<platform::HeadlessPlatform> world;
  std::unique_ptr<app::App> app;
};

}  // namespace frame
