/*
 * Turns attribute text into numbers, transforms, timelines, frame sets and tween keys. The parsers
 * cut their text with split, whose pieces are views into the caller's string, and read numbers
 * through parseNumbers. A timeline has to be parsed before the frames, sets and tweens that use
 * it, because their labels are looked up in it. Text that does not fit ends in a SyntaxError that
 * quotes it.
 */
#include "bake/syntax.h"

#include <charconv>
#include <map>

namespace bake {
namespace {

using stage::Matrix;

[[noreturn]] void fail(std::string_view what, std::string_view text) {
  throw SyntaxError(std::string(what) + " \"" + std::string(text) + "\"");
}

// Digits only: a sign, a point or an empty text makes it no number, and callers then take it for a
// label.
bool isNumber(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

/// SVG's number lists, in which a sign or a second point may do for a separator: "0-24", ".5.5".
std::vector<float> parseNumbers(std::string_view text) {
  std::vector<float> numbers;
  // A plus sign is split away because from_chars does not accept one.
  for (std::string_view rest : split(text, " \t\r\n,+")) {
    while (!rest.empty()) {
      // Reads as far as one number goes and leaves the rest for the next turn: "0-24" gives 0,
      // then "-24" gives -24.
      const auto [end, error] = std::from_chars(rest.begin(), rest.end(), numbers.emplace_back());
      if (error != std::errc()) fail("not a number:", text);
      rest.remove_prefix(end - rest.begin());
    }
  }
  return numbers;
}

std::vector<float> parseNumbers(std::string_view text, std::size_t count) {
  std::vector<float> numbers = parseNumbers(text);
  if (numbers.size() != count) fail("expected " + std::to_string(count) + " number(s) in", text);
  return numbers;
}

Matrix transformStep(std::string_view name, std::string_view arguments) {
  const std::vector<float> n = parseNumbers(arguments);
  const bool one_or_two = n.size() == 1 || n.size() == 2;
  // Takes degrees. It is a lambda so that n[0] is read only after the count has been checked.
  const auto slope = [&] { return std::tan(n[0] * std::numbers::pi_v<float> / 180); };

  if (name == "translate" && one_or_two) return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
  // With one number, front and back are the same, so "scale(2)" scales both ways.
  if (name == "scale" && one_or_two) return Matrix::scaling(n.front(), n.back());
  if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
  if (name == "rotate" && n.size() == 3) {
    // From right to left: moves the centre to the origin, turns, and moves it back.
    return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
  }
  if (name == "skewX" && n.size() == 1) return {.c = slope()};
  if (name == "skewY" && n.size() == 1) return {.b = slope()};
  if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  // Also reached by a known name with the wrong number of arguments.
  fail("bad transform", std::string(name) + "(" + std::string(arguments) + ")");
}

/// The frames that a number or a label stands for.
std::optional<stage::FrameSpan> spanOf(std::string_view text, const Timeline& timeline) {
  if (isNumber(text)) {
    const int frame = int(parseNumber(text));
    if (frame < 1 || frame > timeline.frame_count) return std::nullopt;
    return stage::FrameSpan{frame, frame};
  }
  const auto label = std::ranges::find(timeline.labels, text, &stage::Label::name);
  if (label == timeline.labels.end()) return std::nullopt;
  const auto next = std::next(label);
  // A label lasts until the frame before the next label, or to the end. In "rest escape:6 59",
  // rest is 1 to 5 and escape is 6 to 59.
  return stage::FrameSpan{label->frame, next == timeline.labels.end() ? timeline.frame_count : next->frame - 1};
}

stage::FrameSpan knownSpanOf(std::string_view text, const Timeline& timeline) {
  if (const auto span = spanOf(text, timeline)) return *span;
  fail("unknown label or frame", text);
}

void setProperty(stage::Keyframe& key, std::string_view assignment) {
  static const std::map<std::string_view, stage::Ease> kEases = {
      {"in", stage::Ease::in}, {"out", stage::Ease::out}, {"both", stage::Ease::both}, {"step", stage::Ease::step}};
  stage::Pose& pose = key.pose;
  // Points into this key's pose, so unlike the table of eases it cannot be static.
  const std::map<std::string_view, float*> numbers = {{"x", &pose.offset.x},      {"y", &pose.offset.y},
                                                      {"sx", &pose.scale_x},      {"sy", &pose.scale_y},
                                                      {"rotate", &pose.rotation}, {"alpha", &pose.alpha}};

  const std::vector<std::string_view> sides = split(assignment, "=");
  if (sides.size() == 2 && sides[0] == "ease" && kEases.contains(sides[1])) {
    key.ease = kEases.at(sides[1]);
  } else if (sides.size() == 2 && sides[0] == "scale") {
    pose.scale_x = pose.scale_y = parseNumber(sides[1]);
  } else if (sides.size() == 2 && numbers.contains(sides[0])) {
    *numbers.at(sides[0]) = parseNumber(sides[1]);
  } else {
    fail("unknown tween property", assignment);
  }
}

}  // namespace

// The pieces are views, so the text must outlive them. Separators in a row give no empty pieces:
// "a,,b" gives "a" and "b".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    // The limit matters for the last piece, which has no separator after it to skip.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

float parseNumber(std::string_view text) { return parseNumbers(text, 1)[0]; }

stage::Point parsePoint(std::string_view text) {
  const std::vector<float> n = parseNumbers(text, 2);
  return {n[0], n[1]};
}

stage::Rect parseRect(std::string_view text) {
  const std::vector<float> n = parseNumbers(text, 4);
  return {n[0], n[1], n[2], n[3]};
}

Matrix parseTransform(std::string_view text) {
  Matrix all;
  // Each piece lacks its closing bracket: "translate(5) scale(2)" gives "translate(5" and "
  // scale(2".
  for (const std::string_view step : split(text, ")")) {
    const std::size_t open = step.find('(');
    const std::vector<std::string_view> name = split(step.substr(0, open), " \t\r\n,");
    // Blanks after the last bracket are no step.
    if (name.empty() && open == step.npos) continue;
    if (name.size() != 1 || open == step.npos) fail("bad transform", text);
    // Multiplies in written order, so the step written last acts first on a point, as in SVG.
    all = all * transformStep(name[0], step.substr(open + 1));
  }
  return all;
}

Timeline parseTimeline(std::string_view text) {
  // Starts from 0 rather than the default 1, so that a first label without a number lands on frame
  // 1.
  Timeline timeline{.frame_count = 0};
  for (const std::string_view word : split(text)) {
    const std::size_t colon = word.find(':');
    const std::string_view label = isNumber(word) ? "" : word.substr(0, colon);
    const std::string_view number = label.empty() ? word : colon == word.npos ? "" : word.substr(colon + 1);
    // A label without a number takes the frame after the last one reached.
    const int frame = number.empty() ? timeline.frame_count + 1 : int(parseNumber(number));

    // A label needs a frame later than the last one reached, but a plain number may repeat it:
    // "a:6 6" is a timeline of 6 frames.
    if (frame < timeline.frame_count + (label.empty() ? 0 : 1)) fail("frames must rise, but not at", word);
    if (!label.empty() && spanOf(label, timeline)) fail("duplicate label", label);
    if (!label.empty()) timeline.labels.push_back({std::string(label), frame});
    timeline.frame_count = frame;
  }
  if (timeline.frame_count < 1) fail("no frames in", text);
  return timeline;
}

int parseFrame(std::string_view text, const Timeline& timeline) { return knownSpanOf(text, timeline).first; }

FrameSet parseFrameSet(std::string_view text, const Timeline& timeline) {
  FrameSet frames(timeline.frame_count);
  for (const std::string_view word : split(text)) {
    // The whole word is tried first, so a label with a hyphen in its name is not cut in two.
    const std::vector<std::string_view> ends = spanOf(word, timeline) ? std::vector{word} : split(word, "-");
    if (ends.empty() || ends.size() > 2) fail("unknown label or frame", word);
    const int first = knownSpanOf(ends.front(), timeline).first;
    // A range ends with the last frame of its second label, not with its first.
    const int last = knownSpanOf(ends.back(), timeline).last;
    if (last < first) fail("backward range", word);
    // Frames count from 1 and elements from 0: "6-23" sets elements 5 to 22.
    std::fill(frames.begin() + first - 1, frames.begin() + last, true);
  }
  return frames;
}

std::vector<stage::Keyframe> parseTween(std::string_view text, const Timeline& timeline) {
  std::vector<stage::Keyframe> keys;
  for (const std::string_view entry : split(text, ";")) {
    // The colon after the frame is just another separator.
    const std::vector<std::string_view> words = split(entry, " \t\r\n:");
    if (words.empty()) continue;
    // A key starts from the pose of the one before, so it need only name what changes. The ease is
    // not carried over. In "6: x=5; 23: alpha=0", x is still 5 at frame 23.
    stage::Keyframe key{.frame = parseFrame(words[0], timeline),
                        .pose = keys.empty() ? stage::Pose{} : keys.back().pose};
    if (!keys.empty() && key.frame <= keys.back().frame) fail("tween keys must rise, but not at", words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) setProperty(key, words[i]);
    keys.push_back(key);
  }
  return keys;
}

}  // namespace bake
