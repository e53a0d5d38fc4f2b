#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bake/painter.h"
#include "stage/package.h"

namespace bake {

struct Options {
  std::string root;  ///< "file#id"
  /// If given, nothing outside it is painted.
  std::optional<stage::Rect> area;
  std::filesystem::path cache = PaintingCache::usualFolder();
  /// Called after each picture that had to be painted, from one thread at a time.
  std::function<void(int done, int total)> progress;
};

/// Turns the sources into a package's contents, painting on every core whatever the cache lacks. Identical pictures
/// are stored once. Throws SourceError.
stage::PackageContents bake(const Options& options);

}  // namespace bake
