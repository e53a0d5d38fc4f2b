#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip_def.h"

// The small languages inside attribute values. Each parser throws SyntaxError.

namespace bake {

/// A fault in an attribute's value, before its file and line are known.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A timeline's length and labels.
struct Timeline {
  int frame_count = 1;
  std::vector<stage::Label> labels;
};

/// Element n - 1 tells whether frame n is in the set.
using FrameSet = std::vector<bool>;

/// The non-empty pieces between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

float parseNumber(std::string_view text);
stage::Point parsePoint(std::string_view text);
stage::Rect parseRect(std::string_view text);
stage::Matrix parseTransform(std::string_view text);

/// "rest escape:6 59"
Timeline parseTimeline(std::string_view text);
/// A number or a label.
int parseFrame(std::string_view text, const Timeline& timeline);
/// "shut 6-23"
FrameSet parseFrameSet(std::string_view text, const Timeline& timeline);
/// "6: x=0; 23: x=-120 alpha=0 ease=out"
std::vector<stage::Keyframe> parseTween(std::string_view text, const Timeline& timeline);

}  // namespace bake
