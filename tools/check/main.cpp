// tartuvo-check PACKAGE: fails, with file and line, on each clip whose symbol no controller is registered for. The
// baker cannot tell, since it knows nothing of the code.

#include <iostream>

#include "frame/frame.h"
#include "games/games.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_store.h"
#include "stage/package.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tartuvo-check PACKAGE\n";
    return 2;
  }
  platform::MemoryStore store;
  platform::HeadlessPlatform headless(store);
  const frame::Context context{headless.platform()};
  stage::Registry registry;
  frame::registerAll(registry, context);
  games::registerAll(registry);

  try {
    int status = 0;
    const stage::Package package(argv[1]);
    for (const stage::ClipDef& clip : package.clips()) {
      if (clip.symbol.empty() || registry.factories().contains(clip.symbol)) continue;
      std::cerr << clip.source << ": unknown symbol \"" << clip.symbol << "\"\n";
      status = 1;
    }
    return status;
  } catch (const stage::PackageError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
