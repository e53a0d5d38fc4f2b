/*
 * Drives the app with random input, drawing its choices from one seeded generator so that a seed
 * repeats its rolls. Each act is a gesture, a spell in the background or a mishap, followed by a
 * short wait. Gestures share pointer_, the last point touched, and report to counted, which moves
 * play towards its goal and calls after_event.
 */
#include "monkey/monkey.h"

namespace monkey {
namespace {

/// Tries at finding a named thing that is not covered.
constexpr int kMostAims = 30;

// A clip that is hidden or takes no pointer shuts out everything beneath it. Names ending in _mc
// count only in button mode.
void collectNamed(const stage::Clip& clip, std::vector<const stage::Clip*>& found) {
  if (!clip.visible() || !clip.def().takes_pointer) return;
  if (!clip.def().anonymous && !clip.name().empty() && (clip.buttonMode() || !clip.name().ends_with("_mc"))) {
    found.push_back(&clip);
  }
  for (const stage::Clip* child : clip.children()) collectNamed(*child, found);
}

/// Left to chance, these would end most visits before they had begun.
bool leadsAway(const stage::Clip& clip) {
  const std::string& name = clip.name();
  return name == "open_btn" || name == "back_btn" || name == "prev_btn" || name == "home_btn";
}

}  // namespace

void Monkey::play(long events) {
  // One act may count up to five events, a press, three slides and a release, so the goal can be
  // overshot. A mishap counts none.
  for (const long goal = events_ + events; events_ < goal;) act();
  stage().pointerLeave();
}

void Monkey::act() {
  const int roll = below(100);
  if (roll < 70) {
    press();
    if (below(8) == 0) wait(6);
    release();
  } else if (roll < 80) {
    press();
    for (int slides = 1 + below(3); slides > 0; --slides) slide();
    release();
  } else if (roll < 85) {
    // From here to 93 a press, slide or release comes by itself, so the app also meets presses
    // without an end and releases without a start.
    press();
  } else if (roll < 90) {
    slide();
  } else if (roll < 94) {
    release();
  } else if (roll < 98) {
    deactivate();
  } else {
    mishap();
  }
  wait(below(3) == 0 ? 24 : 2);
}

void Monkey::press() {
  stage().pointerDown(pointer_ = somewhere());
  counted();
}

void Monkey::slide() {
  // Half the slides stay near the last point: from x = 200 they end between 140 and 260.
  stage().pointerMove(pointer_ = below(2) ? somewhere() : pointIn({pointer_.x - 60, pointer_.y - 60, 120, 120}));
  wait(2);
  counted();
}

void Monkey::release() {
  stage().pointerUp(pointer_);
  counted();
}

void Monkey::deactivate() {
  player_.app().deactivate();
  counted();
  // A window system may deliver the end of a tap late.
  if (below(4) == 0) release();
  wait(3);
  if (below(4) == 0) player_.clock().advance(std::chrono::hours(below(48)));
  player_.app().activate();
}

void Monkey::wait(int most_ticks) { player_.run("tick " + std::to_string(below(most_ticks + 1))); }

void Monkey::mishap() {
  const int roll = below(20);
  if (roll == 0) {
    player_.run("restart");
  } else if (roll < 8) {
    // The store goes on failing, even after play returns, until a later roll clears it.
    player_.store().failing = below(3) == 0;
  } else if (roll < 12) {
    stage().setScreenSize(360 + below(361), 560 + below(721));
  } else {
    stage().pointerLeave();
  }
}

void Monkey::counted() {
  ++events_;
  if (after_event) after_event();
}

stage::Point Monkey::pointIn(const stage::Rect& box) {
  return {box.x + box.width * below(1000) / 1000, box.y + box.height * below(1000) / 1000};
}

stage::Point Monkey::somewhere() {
  std::vector<const stage::Clip*> named;
  if (below(8) != 0) collectNamed(stage().root(), named);
  for (int aims = 0; aims < kMostAims && !named.empty(); ++aims) {
    const stage::Clip& clip = *named[below(named.size())];
    // Two in three picks of such a button are dropped, and each costs an aim.
    if (leadsAway(clip) && below(3) != 0) continue;
    const stage::Point point = pointIn(stage().toScreen() * clip.stageBounds());
    // Another clip may lie over the chosen point; then a new clip is drawn. After thirty aims, or
    // with nothing named, any point of the screen will do.
    if (stage().targetAt(point) == &clip) return point;
  }
  return pointIn(stage().screen());
}

}  // namespace monkey
