/*
 * Loads the package and settings, builds the desktop and the app on them and runs the loop until
 * it ends; a standard exception on the way is printed and turned into a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/app.h"
#include "app/loop.h"
#include "platform/desktop/desktop_platform.h"

int main() try {
  const auto folder = platform::packageFolder();
  const stage::Package package(folder / stage::Package::kFileName);
  const auto settings = platform::Settings::configured();

  constexpr stage::Rect area = stage::Stage::kAppArea;
  platform::DesktopPlatform desktop("Tartuvo", {int(area.width), int(area.height)}, folder, settings);
  // Declared after the package and desktop, so destroyed before them, as App needs.
  app::App app(desktop.platform(), settings, package);
  app::runLoop(app, desktop.window);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tartuvo: %s\n", error.what());
  return EXIT_FAILURE;
}
