#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/app.h"
#include "app/loop.h"
#include "platform/desktop/desktop_platform.h"

int main() try {
  // Pictures are large and come and go. With the threshold fixed, the memory of each goes back to the system when it is
  // freed; left to adapt, the allocator keeps tens of megabytes of them.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);

  const auto folder = platform::packageFolder();
  const stage::Package package(folder / stage::Package::kFileName);
  const auto settings = platform::Settings::configured();

  constexpr stage::Rect area = stage::Stage::kAppArea;
  platform::DesktopPlatform desktop("Tartuvo", {int(area.width), int(area.height)}, folder, settings);
  app::App app(desktop.platform(), settings, package);
  app::runLoop(app, desktop.window);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tartuvo: %s\n", error.what());
  return EXIT_FAILURE;
}
