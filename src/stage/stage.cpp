/*
 * Moves the display tree on with the clock and turns pointer events into calls on its clips. Frame
 * actions queued while actions are held run in the order they came, once the outermost holder is
 * done. Removed clips wait in a list until the tick or event ends, so plain pointers to them stay
 * good meanwhile. start() must come before a tick or a pointer event, since both reach through the
 * root.
 */
#include "stage/stage.h"

#include <algorithm>

namespace stage {

Stage::Stage(const Package& package, const Registry& registry, Rect area)
    : package_(package), registry_(registry), area_(area), nothing_(*this, nothing_def_, nullptr) {
  nothing_.on_stage_ = false;
  setScreenSize(int(area.width), int(area.height));
}

Stage::~Stage() { freeRetired(); }

void Stage::start(const ClipDef& root) {
  root_ = std::make_unique<Clip>(*this, root, nullptr);
  withActionsHeld([this] { root_->awaken(); });
  freeRetired();
}

void Stage::queueActions(Clip& clip) {
  if (!clip.frame_actions_.empty()) due_actions_.emplace_back(&clip, clip.frame());
}

// An action may queue more, which go to the back: if A and B are due and A queues C, the order is
// A, B, C. The hold stays on until the queue is empty, so a jump inside an action leaves its own
// to this loop.
void Stage::runActions() {
  while (!due_actions_.empty()) {
    const auto [clip, frame] = due_actions_.front();
    due_actions_.pop_front();
    clip->runFrameActions(frame);
  }
  actions_held_ = false;
}

// The list owns the clip before depart() runs. Once `pressed_` is null, the coming release gives
// no click.
void Stage::retire(std::unique_ptr<Clip> clip) {
  Clip& leaving = *retired_.emplace_back(std::move(clip));
  // The pointer is still over whatever held the clip, and may yet roll out of that.
  if (hovered_ != nullptr && leaving.holds(*hovered_)) hovered_ = leaving.parent();
  if (pressed_ != nullptr && leaving.holds(*pressed_)) pressed_ = nullptr;
  leaving.depart();
}

// Clips are reset one by one because a vector's clear() promises no order.
void Stage::freeRetired() {
  // In the order of leaving, which never frees a clip before one that was in it.
  for (auto& clip : retired_) clip.reset();
  retired_.clear();
}

std::unique_ptr<Controller> Stage::makeController(Clip& clip) {
  const auto found = registry_.factories().find(clip.def().symbol);
  if (found != registry_.factories().end()) return found->second(clip);
  fault(clip, "has the unknown symbol " + clip.def().symbol);
  return nullptr;
}

void Stage::fault(const Clip& clip, const std::string& what) const {
  if (fault_handler_ && &clip != &nothing_) fault_handler_(clip.path() + " (" + clip.def().source + ") " + what);
}

void Stage::collectTicking(Clip& clip, std::vector<Clip*>& found) const {
  if (clip.playing() || !clip.tick_listeners_.empty()) found.push_back(&clip);
  clip.forEachChild([&](Clip& child) { collectTicking(child, found); });
}

void Stage::tick() {
  if (paused_) return;
  std::vector<Clip*> ticking;
  // Gathered before anything moves, so a clip that joins during this tick is not advanced until
  // the next.
  collectTicking(*root_, ticking);
  withActionsHeld([&] {
    for (Clip* clip : ticking) {
      if (clip->playing()) clip->advance();
    }
  });
  for (Clip* clip : ticking) clip->notifyTick();
  freeRetired();
}

bool Stage::underWay() const {
  std::vector<Clip*> ticking;
  collectTicking(*root_, ticking);
  return !paused_ && std::ranges::any_of(ticking, &Clip::underWay);
}

bool Stage::needsTicks() const {
  std::vector<Clip*> ticking;
  collectTicking(*root_, ticking);
  return !paused_ && !ticking.empty();
}

void Stage::setScreenSize(int width, int height) {
  screen_ = {0, 0, float(std::max(width, 1)), float(std::max(height, 1))};
  // An area of 720 by 1120 on a screen of 1080 by 1920 gets the scale min(1.5, 1.71) = 1.5. That
  // leaves 240 pixels of height: all above the area when it lies at the bottom, 120 when in the
  // middle.
  const float scale = std::min(screen_.width / area_.width, screen_.height / area_.height);
  const Point spare{screen_.width - area_.width * scale, screen_.height - area_.height * scale};
  const Point corner{std::round(spare.x / 2), alignment_ == Alignment::bottom ? spare.y : std::round(spare.y / 2)};
  to_screen_ = Matrix::translation(corner) * Matrix::scaling(scale, scale) * Matrix::translation({-area_.x, -area_.y});
  invalidate();
}

void Stage::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  setScreenSize(int(screen_.width), int(screen_.height));
}

Rect Stage::visibleArea() const {
  if (alignment_ == Alignment::middle) return area_;
  // With 240 pixels above the area at scale 1.5, the top is at -160.
  const float top = (to_screen_.inverse() * Point{}).y;
  return Rect::between(area_.x, std::min(top, area_.y), area_.right(), area_.bottom());
}

Clip* Stage::targetAt(Point pixel) const {
  const Point point = to_screen_.inverse() * pixel;
  // Only the sides are checked, since what shows above the area can be hit too.
  return point.x >= area_.x && point.x < area_.right() ? root_->hit(point) : nullptr;
}

bool Stage::handCursor() const {
  const Clip* target = targetAt(pointer_);
  return target != nullptr && target->buttonMode();
}

void Stage::pointerMove(Point pixel) {
  pointer_ = pixel;
  hover(targetAt(pixel));
  freeRetired();
}

void Stage::pointerDown(Point pixel) {
  // A press whose release never came ends first, or a control that is held would be held twice.
  if (pressed_ != nullptr) pointerLeave();
  pointerMove(pixel);
  // Looked up again, since roll-out handlers may have changed the tree.
  pressed_ = hovered_ = targetAt(pixel);
  if (pressed_ == nullptr) return;
  setPressedLook(pressed_, true);
  bubble(Pointer::press, *pressed_);
  freeRetired();
}

void Stage::pointerUp(Point pixel) {
  pointerMove(pixel);
  // Taken only after the move, whose handlers may remove the pressed clip and so clear `pressed_`.
  Clip* const pressed = std::exchange(pressed_, nullptr);
  setPressedLook(pressed, false);
  if (Clip* target = targetAt(pixel)) {
    bubble(Pointer::release, *target);
    if (target == pressed && target->onStage()) bubble(Pointer::click, *target);
  }
  freeRetired();
}

void Stage::pointerLeave() {
  pointerMove(kNowhere);
  pressed_ = nullptr;
}

void Stage::hover(Clip* target) {
  Clip* const left = std::exchange(hovered_, target);
  if (left == target) return;
  // The look follows the pointer: it goes when a held button is left and returns when the pointer
  // slides back.
  setPressedLook(pressed_, pressed_ == target);
  // Climbs from the clip that was left and stops at the first that also holds the new target.
  // Between two buttons of one panel, the panel hears nothing.
  for (Clip* clip = left; clip != nullptr && (target == nullptr || !clip->holds(*target)); clip = clip->parent()) {
    clip->notify(Pointer::roll_out, *left, to_screen_.inverse() * pointer_);
  }
}

void Stage::bubble(Pointer type, Clip& target) {
  const Point point = to_screen_.inverse() * pointer_;
  for (Clip* clip = &target; clip != nullptr; clip = clip->parent()) clip->notify(type, target, point);
}

void Stage::setPressedLook(Clip* button, bool pressed) {
  if (button == nullptr || !button->def().button) return;
  // A button with a "down" label shows that frame and goes back to frame 1; another only has its
  // flag changed.
  if (button->hasLabel("down")) {
    button->show(pressed ? Frame("down") : Frame(1));
  } else {
    button->change(button->pressed_look_, pressed);
  }
}

}  // namespace stage
