#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/stage.h"

// Finding things on a stage as a finger would, through the real hit test.

namespace drive {

/// The clips on stage whose path is `name` or ends in "." and `name`, the shallowest first.
std::vector<stage::Clip*> clipsNamed(const stage::Stage& stage, std::string_view name);

/// A pixel at which a press hits the clip itself; failing that, if `or_inside`, something in it.
std::optional<stage::Point> reach(const stage::Clip& clip, bool or_inside = false);

/// Whether the clip and all its ancestors are visible.
bool shown(const stage::Clip& clip);

}  // namespace drive
