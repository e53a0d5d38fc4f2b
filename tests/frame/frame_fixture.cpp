/*
 * Runs the real app on a headless platform for the tests. A launch rebuilds the world and then the
 * app on top of it; after that, settle alternates between finishing downloads and ticking until
 * the stage rests. Taps are turned from stage to screen coordinates and go in as pointer events,
 * and lookups walk the clip tree. The methods use app and world directly, so a launch must come
 * before them.
 */
#include "frame/frame_fixture.h"

#include "outside/web_server.h"
#include "stage/canvas.h"

namespace frame {
namespace {

const stage::Package& package() {
  static const stage::Package package(std::filesystem::path(TARTUVO_PACKAGE_DIR) / stage::Package::kFileName);
  return package;
}

}  // namespace

void FrameTest::launch() {
  // The old app must go before its world is replaced, because it was built on that world's parts.
  app.reset();
  store.reload();
  world = std::make_unique<platform::HeadlessPlatform>(store, device, http_options,
                                                       platform::AdOptions{settings.ad_host, advertising_id},
                                                       work_deadline, TARTUVO_WORK_PROGRAM);
  const platform::Platform platform{device,       store,        sound_device ? *sound_device : world->sound,
                                    world->http,  world->work,  world->web_view,
                                    world->ads,   world->links, world->clock,
                                    world->random};
  app = std::make_unique<app::App>(platform, settings, package(),
                                   [](const std::string& fault) { ADD_FAILURE() << fault; });
}

void FrameTest::boot() {
  launch();
  settle();
  ASSERT_EQ(place(), "title");
}

void FrameTest::enter(int game) {
  tap("menu" + std::to_string(game) + "_mc.room_btn");
  settle();
  ASSERT_EQ(clip("game_mc").label(), "title");
  sounds();
}

void FrameTest::tick(int count) {
  while (count-- > 0) app->tick();
}

void FrameTest::settle() {
  // The limit turns an animation that never ends into a failure instead of a hang.
  for (int ticks = 0; ticks < 1000; ++ticks) {
    outside::finishDownloads(world->http, world->work);
    if (!app->stage().underWay()) return;
    tick();
  }
  FAIL() << "the stage never comes to rest";
}

void FrameTest::tap(std::string_view name) { tapAt(clip(name).stageBounds().centre()); }

void FrameTest::tapAt(stage::Point point) {
  stage::Stage& stage = app->stage();
  stage.pointerDown(stage.toScreen() * point);
  stage.pointerUp(stage.toScreen() * point);
}

stage::Clip* FrameTest::find(std::string_view name) {
  stage::Clip* found = nullptr;
  app->stage().root().visit([&](stage::Clip& each) {
    const bool named = !each.def().anonymous && !each.name().empty();
    // The added dots make the match begin at a whole name: "room_btn" fits "menu3_mc.room_btn",
    // but "btn" does not. A later match replaces an earlier one.
    if (named && ("." + each.path()).ends_with("." + std::string(name))) found = &each;
  });
  return found;
}

stage::Clip& FrameTest::clip(std::string_view name) {
  if (stage::Clip* found = find(name)) return *found;
  throw std::runtime_error(std::string(name) + " is not on the stage");
}

testing::AssertionResult FrameTest::speaks(std::string_view code) {
  int texts = 0;
  std::string wrong;
  app->stage().root().visit([&](stage::Clip& each) {
    if (!each.hasLabel("ja")) return;
    ++texts;
    if (each.label() != code) wrong += " " + each.def().source;
  });
  // A stage without language clips fails too, so the check cannot pass for want of anything to
  // look at.
  return testing::AssertionResult(texts > 0 && wrong.empty()) << texts << " texts; in another language:" << wrong;
}

std::uint32_t FrameTest::colourAt(stage::Point point) {
  stage::Canvas canvas(package(), device.screen.width, device.screen.height);
  canvas.draw(app->stage());
  const stage::Point pixel = app->stage().toScreen() * point;
  return 0xFF000000 | canvas.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

}  // namespace frame
