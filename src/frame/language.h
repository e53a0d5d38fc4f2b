#pragma once

#include <string>
#include <string_view>

namespace stage {
class Clip;
}

namespace frame {

/// "ja" for any text that contains it, such as "ja_JP.UTF-8"; otherwise "en".
std::string languageCodeOf(std::string_view candidate);

/// Sends every language clip in and under `clip`, children first, to the label `code`, or to frame 1 if it has no such
/// label. A language clip is one whose name, up to its first "_", is "language".
void relabel(stage::Clip& clip, std::string_view code);

}  // namespace frame
