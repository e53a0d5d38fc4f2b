/*
 * Takes a few lines of SVG through the whole chain for a test: written to a scratch folder, baked,
 * packed, opened again and started as a stage. start() has to come before anything that touches
 * `stage` or `package`. Faults and notes go to one log in the order they happen.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/bake.h"
#include "outside/scratch_folder.h"
#include "stage/stage.h"

/// A stage 100 units square, baked from a few lines of SVG.
class DrawnStage : public testing::Test {
 protected:
  /// Writes `defs`, from line 2 of a file, and bakes its "#root".
  stage::PackageContents bakeSource(const std::string& defs) {
    folder.write("test.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:c=\"urn:tartuvo:clip\">\n" + defs + "</svg>");
    // Counts for the latest bake alone, while the cache folder lives on from one bake to the next.
    painted = 0;
    return bake::bake({.root = (folder / "test.svg#root").string(),
                       .cache = folder / "cache",
                       .progress = [this](int, int) { ++painted; }});
  }

  stage::Clip& start(const std::string& defs) {
    stage::Package::write(folder / "test.pak", bakeSource(defs));
    package = std::make_unique<stage::Package>(folder / "test.pak");
    stage = std::make_unique<stage::Stage>(*package, registry, stage::Rect{0, 0, 100, 100});
    stage->onFault([this](const std::string& fault) { log.push_back(fault); });
    stage->start();
    return stage->root();
  }

  void tick(int count) {
    while (count-- > 0) stage->tick();
  }
  stage::Clip::Action note(const std::string& text) {
    return [this, text] { log.push_back(text); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  outside::ScratchFolder folder;
  int painted = 0;
  std::vector<std::string> log;
  // The stage is built from the registry and the package, so it is declared after them and
  // destroyed first.
  stage::Registry registry;
  std::unique_ptr<stage::Package> package;
  std::unique_ptr<stage::Stage> stage;
};
