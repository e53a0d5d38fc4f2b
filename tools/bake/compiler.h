#pragma once

#include <vector>

#include "bake/painter.h"
#include "bake/sources.h"

namespace bake {

/// The clip tree with its pictures still to be painted: a picture layer's index is that of its job, and its rectangle
/// is not yet known.
struct Plan {
  std::vector<stage::ClipDef> clips;
  std::vector<Job> jobs;
};

/// Reads the clip structure in and under `root`, which becomes clip 0, and cuts the art into pictures. If `area` is
/// given, nothing outside it is painted. Throws SourceError.
Plan compile(Sources& sources, Node root, std::optional<stage::Rect> area);

}  // namespace bake
