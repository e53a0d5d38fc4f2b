/*
 * Builds and runs the display tree. Each clip holds one slot per layer of its definition, filled
 * while a clip layer stands on the current frame, and after those its added children. A jump
 * rearranges the slots, retires the clips that leave, queues this clip's actions and awakens the
 * clips that appeared. Changes to looks go through change(), which asks the stage for a redraw.
 * Once depart() has cleared on_stage_, jumps and new listeners have no effect.
 */
#include "stage/clip.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "stage/stage.h"

namespace stage {
namespace {

bool isButton(const ClipDef& def) { return def.button || def.name.ends_with("_btn"); }

}  // namespace

// Builds the whole subtree for the frame it appears on, but makes no controllers and queues no
// actions; that is left to awaken(). A clip that follows its parent takes over the parent's
// layer_frame_: appearing on frame 12, it shows its own layers for 12 while its frame_ is still 1.
Clip::Clip(Stage& stage, const ClipDef& def, Clip* parent)
    : stage_(stage),
      def_(def),
      parent_(parent),
      children_(def.layers.size()),
      playing_(def.play != ClipDef::Play::rest),
      position_(def.origin),
      mask_(def.mask),
      button_mode_(isButton(def)),
      pointer_children_(!isButton(def)) {
  if (parent != nullptr) {
    pose_ = poseAt(def.tween, parent->layer_frame_);
    if (def.follows_parent) layer_frame_ = parent->layer_frame_;
  }
  for (std::size_t i = 0; i < def.layers.size(); ++i) {
    const Layer& layer = def.layers[i];
    if (layer.kind == Layer::Kind::clip && layer.standsOn(layer_frame_)) {
      children_[i] = std::make_unique<Clip>(stage, stage.package().clips()[layer.index], this);
    }
  }
}

// Children go first: their controllers may hold links to this one.
Clip::~Clip() { children_.clear(); }

std::string Clip::path() const {
  std::string above = parent_ != nullptr ? parent_->path() : "";
  // Such a clip leaves no trace in the path: "b" in an anonymous clip in "a" is "a.b".
  if (def_.anonymous || name().empty()) return above;
  return above.empty() ? name() : above + "." + name();
}

bool Clip::holds(const Clip& other) const {
  const Clip* clip = &other;
  while (clip != nullptr && clip != this) clip = clip->parent_;
  return clip == this;
}

Clip* Clip::child(std::string_view name) const {
  for (const auto& each : children_) {
    if (!each) continue;
    if (each->name() == name) return each.get();
    // The contents of an anonymous child are searched as if they were this clip's own. Finding
    // nothing there, the loop goes on to the next child.
    if (Clip* found = each->def_.anonymous ? each->child(name) : nullptr) return found;
  }
  return nullptr;
}

Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  Clip* found = child(path.substr(0, dot));
  // Without a dot, substr(0, npos) has taken the whole path and the descent ends here.
  return found != nullptr && dot != path.npos ? found->find(path.substr(dot + 1)) : found;
}

Clip& Clip::operator[](std::string_view path) const {
  if (Clip* found = find(path)) return *found;
  stage_.fault(*this, "has no child \"" + std::string(path) + "\" on frame " + std::to_string(layer_frame_));
  return stage_.nothing();
}

std::vector<Clip*> Clip::children() const {
  std::vector<Clip*> all;
  forEachChild([&](Clip& each) { all.push_back(&each); });
  return all;
}

void Clip::visit(const std::function<void(Clip&)>& visitor) {
  visitor(*this);
  // By index, since the visitor may add and remove children.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]) children_[i]->visit(visitor);
  }
}

// The new clip goes behind the layer slots, so that slot i still belongs to layer i. It is not
// awakened and so gets no controller.
Clip& Clip::addChild(std::string name) {
  if (!on_stage_) return stage_.nothing();
  auto def = std::make_unique<ClipDef>(ClipDef{.name = std::move(name)});
  Clip& added = *children_.emplace_back(std::make_unique<Clip>(stage_, *def, this));
  // The clip refers to this definition for life. Moving the pointer leaves the object where it is,
  // and a set own_def_ also marks the clip as one that removeChild may take.
  added.own_def_ = std::move(def);
  return added;
}

void Clip::removeChild(Clip& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Clip>::get);
  // A layer's clip is refused: erasing its slot would put those after it out of step with
  // def_.layers.
  if (found == children_.end() || !child.own_def_) return stage_.fault(*this, "was not given " + child.path());
  std::unique_ptr<Clip> removed = std::move(*found);
  children_.erase(found);
  invalidate();
  stage_.retire(std::move(removed));
}

void Clip::misplaced() const { throw std::logic_error(path() + " stands outside the clip that its controller needs"); }

std::string_view Clip::label() const {
  // Finds the first label past the frame; the one before it applies. With labels on 1 and 10,
  // frame 7 gives the one on 1. The labels must be sorted by frame.
  const auto next = std::ranges::upper_bound(def_.labels, frame_, {}, &Label::frame);
  return next == def_.labels.begin() ? std::string_view() : std::prev(next)->name;
}

std::optional<int> Clip::resolve(Frame frame) const {
  if (!frame.label.empty()) {
    if (const auto number = def_.frameOf(frame.label)) return number;
    stage_.fault(*this, "has no label \"" + std::string(frame.label) + "\"");
  } else {
    if (frame.number >= 1 && frame.number <= frameCount()) return frame.number;
    stage_.fault(*this, "has no frame " + std::to_string(frame.number));
  }
  return std::nullopt;
}

void Clip::jump(Frame frame, bool playing) {
  if (!on_stage_) return;
  const std::optional<int> number = resolve(frame);
  if (!number) return;
  // Arriving at the last frame ends playing unless the clip loops.
  playing_ = playing && (*number < frameCount() || def_.play == ClipDef::Play::loop);
  // On the same frame only playing_ changes, and the frame's actions are not queued again.
  if (*number == frame_) return;

  frame_ = *number;
  std::vector<Clip*> appeared;
  std::vector<std::unique_ptr<Clip>> left;
  arrange(frame_, appeared, left);
  // By now frame_ and the slots fit the new frame, so controllers made in awaken() find the tree
  // in its new state. This clip's actions are queued before those of the clips that appeared.
  stage_.withActionsHeld([&] {
    for (auto& each : left) stage_.retire(std::move(each));
    stage_.queueActions(*this);
    for (Clip* each : appeared) each->awaken();
  });
}

// Frames count from 1: of three, 1 leads to 1 % 3 + 1 = 2, and 3 to 3 % 3 + 1 = 1.
void Clip::advance() { jump(frame_ % frameCount() + 1, true); }

// Works from the difference between the old and new layer frames. A child that stands on both
// remains the same object and keeps its state; only its tween pose moves. One that follows its
// parent is arranged in turn for the same frame, adding to the same two lists, while its own
// frame_ stays put.
void Clip::arrange(int frame, std::vector<Clip*>& appeared, std::vector<std::unique_ptr<Clip>>& left) {
  const int before = std::exchange(layer_frame_, frame);
  for (std::size_t i = 0; i < def_.layers.size(); ++i) {
    const Layer& layer = def_.layers[i];
    const bool stands = layer.standsOn(frame);
    if (stands != layer.standsOn(before)) invalidate();
    if (layer.kind != Layer::Kind::clip) continue;

    std::unique_ptr<Clip>& child = children_[i];
    if (stands && child) {
      child->change(child->pose_, poseAt(child->def_.tween, frame));
      if (child->def_.follows_parent) child->arrange(frame, appeared, left);
    } else if (stands) {
      child = std::make_unique<Clip>(stage_, stage_.package().clips()[layer.index], this);
      appeared.push_back(child.get());
    } else if (child) {
      left.push_back(std::move(child));
    }
  }
}

void Clip::awaken() {
  if (!on_stage_) return;
  // Listed before the controller is made, so that children added by its constructor are not
  // awakened here.
  const std::vector<Clip*> first_children = children();
  if (!def_.symbol.empty()) controller_ = stage_.makeController(*this);
  stage_.queueActions(*this);
  for (Clip* each : first_children) each->awaken();
}

void Clip::depart() {
  on_stage_ = false;
  playing_ = false;
  // The list is emptied first, so an action that calls onRemoved cannot disturb the loop, and with
  // on_stage_ already false it registers nothing new.
  for (const Listener& listener : std::exchange(removal_listeners_, {})) listener.action();
  forEachChild([](Clip& each) { each.depart(); });
}

void Clip::onFrame(Frame frame, Action action) {
  if (!on_stage_) return;
  if (const auto number = resolve(frame)) frame_actions_.emplace_back(*number, std::move(action));
}

void Clip::runFrameActions(int frame) {
  // By index and on a copy of the action, since an action may register others and make the vector
  // move. One added for this same frame still runs in this pass.
  for (std::size_t i = 0; i < frame_actions_.size() && on_stage_; ++i) {
    if (frame_actions_[i].first == frame) Action(frame_actions_[i].second)();
  }
}

void Clip::setSize(float width, float height) {
  const Rect own = ownBounds();
  // Measured before the clip's own scale, so the old scale does not matter: contents 50 wide set
  // to 100 get scale 2. Empty contents give nothing to divide by.
  if (!own.empty()) setScale(width / own.width, height / own.height);
}

void Clip::setImage(std::shared_ptr<const platform::Image> image, Rect rect) {
  change(image_, image);
  change(image_rect_, rect);
}

Matrix Clip::matrix() const {
  const Matrix placed{scale_.x, 0, 0, scale_.y, position_.x, position_.y};
  if (def_.tween.empty()) return placed;
  // Applies from right to left: the pivot moves to the origin, the pose scales and then turns, the
  // pivot moves back, the clip is placed, and last comes the tween's offset, which scale_
  // therefore does not stretch.
  return Matrix::translation(pose_.offset) * placed * Matrix::translation(def_.pivot) *
         Matrix::rotation(pose_.rotation) * Matrix::scaling(pose_.scale_x, pose_.scale_y) *
         Matrix::translation(Point{} - def_.pivot);
}

Matrix Clip::stageMatrix() const { return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix(); }

Rect Clip::ownBounds() const {
  // A hit area stands for the whole box, whatever the layers, children and mask are.
  if (def_.hit_area) return *def_.hit_area;
  Rect all = image_ ? image_rect_ : Rect{};
  for (const Layer& layer : def_.layers) {
    if (layer.kind != Layer::Kind::clip && layer.standsOn(layer_frame_)) all = all.joined(layer.rect);
  }
  forEachChild([&](const Clip& each) { all = all.joined(each.bounds()); });
  return mask_ ? all.intersection(*mask_) : all;
}

void Clip::invalidate() const {
  if (!on_stage_) return;
  // Nothing under a hidden ancestor shows, so no redraw is needed. The clip's own visible_ is not
  // consulted, because the change may be its hiding, which must be drawn.
  for (const Clip* above = parent_; above != nullptr; above = above->parent_) {
    if (!above->visible_) return;
  }
  stage_.invalidate();
}

Clip* Clip::hit(Point in_parent) {
  if (!visible_ || !def_.takes_pointer) return nullptr;
  const Matrix placed = matrix();
  // A clip scaled to nothing has no inverse matrix and cannot be hit.
  if (placed.determinant() == 0) return nullptr;
  const Point point = placed.inverse() * in_parent;
  if (mask_ && !mask_->contains(point)) return nullptr;
  if (def_.hit_area) return def_.hit_area->contains(point) ? this : nullptr;

  Clip* inner = hitContents(point);
  // An anonymous clip passes the hit to its parent, so the target becomes the closest named clip
  // as the calls return.
  return inner != nullptr && (!pointer_children_ || inner->def_.anonymous) ? this : inner;
}

// Searches from front to back: added children, the run-time image, then the layers from last to
// first. With three layers and five slots, the first loop tries 4 and then 3. Those slots need no
// null check, as removeChild erases them whole.
Clip* Clip::hitContents(Point point) {
  for (std::size_t i = children_.size(); i-- > def_.layers.size();) {
    if (Clip* found = children_[i]->hit(point)) return found;
  }
  if (image_ && image_rect_.contains(point)) return this;

  for (std::size_t i = def_.layers.size(); i-- > 0;) {
    const Layer& layer = def_.layers[i];
    if (layer.kind == Layer::Kind::clip) {
      if (Clip* found = children_[i] ? children_[i]->hit(point) : nullptr) return found;
    } else if (layer.kind != Layer::Kind::decoration && layer.rect.contains(point) && layer.standsOn(layer_frame_)) {
      if (layer.kind == Layer::Kind::hit_rect) return this;
      const HitMask& mask = stage_.package().pictures()[layer.index].hit_mask;
      // The mask counts baked pixels from the layer's corner, hence kBakeScale. A miss falls
      // through to the layers behind.
      if (mask.covers(int((point.x - layer.rect.x) * kBakeScale), int((point.y - layer.rect.y) * kBakeScale))) {
        return this;
      }
    }
  }
  return nullptr;
}

void Clip::on(Pointer type, const void* owner, PointerHandler handler) {
  off(type, owner);
  if (on_stage_) pointer_listeners_.push_back({type, owner, std::move(handler)});
}

void Clip::on(Pointer type, const void* owner, Action action) {
  on(type, owner, [action = std::move(action)](const PointerEvent&) { action(); });
}

void Clip::off(Pointer type, const void* owner) {
  std::erase_if(pointer_listeners_, [&](const auto& each) { return each.type == type && each.owner == owner; });
}

void Clip::onTick(const void* owner, Action action, Ticking kind) {
  offTick(owner);
  if (on_stage_) tick_listeners_.push_back({owner, std::move(action), kind});
}

void Clip::offTick(const void* owner) {
  std::erase_if(tick_listeners_, [&](const Listener& each) { return each.owner == owner; });
}

void Clip::onRemoved(const void* owner, Action action) {
  std::erase_if(removal_listeners_, [&](const Listener& each) { return each.owner == owner; });
  if (on_stage_) removal_listeners_.push_back({owner, std::move(action)});
}

// Both run on a copy of the list, so that a listener may replace or remove itself.

void Clip::notify(Pointer type, Clip& target, Point point) {
  for (const PointerListener& listener : std::vector(pointer_listeners_)) {
    // Checked for each listener, since an earlier one may have taken the clip off the stage.
    if (listener.type == type && on_stage_) listener.handler({target, *this, point});
  }
}

void Clip::notifyTick() {
  for (const Listener& listener : std::vector(tick_listeners_)) {
    if (on_stage_) listener.action();
  }
}

bool Clip::underWay() const {
  // Loops and background timers do not count, as they have no end to wait for.
  return (playing_ && def_.play != ClipDef::Play::loop) ||
         std::ranges::any_of(tick_listeners_, [](const Listener& each) { return each.kind == Ticking::animation; });
}

}  // namespace stage
