#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip_def.h"

namespace platform {
struct Image;
}

namespace stage {

class Clip;
class Stage;

/// The code behind a clip. It is made when its clip appears, after its ancestors' controllers and with the clip's
/// children in place, and it dies with the clip. A constructor only links and wires; whatever draws or jumps belongs
/// in an action of frame 1.
class Controller {
 public:
  explicit Controller(Clip& clip) : clip_(clip) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  Clip& clip() const { return clip_; }

 private:
  Clip& clip_;
};

/// A frame, by number (from 1) or by label.
struct Frame {
  Frame(int number) : number(number) {}
  Frame(const char* label) : label(label) {}
  Frame(std::string_view label) : label(label) {}
  Frame(const std::string& label) : label(label) {}

  int number = 0;
  std::string_view label;
};

/// Press, release and click rise from the target through its ancestors. A click is a press and a release on the same
/// target. A roll-out goes to each clip that the pointer has left, and does not rise.
enum class Pointer { press, release, click, roll_out };

struct PointerEvent {
  Clip& target;   ///< The innermost named clip under the pointer.
  Clip& current;  ///< The clip whose listener is called.
  Point point;    ///< In the root's coordinates.
};

/// Whether a tick listener is something under way, or a timer that runs for ever.
enum class Ticking { animation, background };

/// A node of the display tree, with a timeline of frames. Asking for a child, label or frame that a clip lacks is a
/// fault (see Stage::onFault) and does nothing: a missing child is answered with a clip on which nothing has any
/// effect.
class Clip {
 public:
  using Action = std::function<void()>;
  using PointerHandler = std::function<void(const PointerEvent&)>;

  Clip(Stage& stage, const ClipDef& def, Clip* parent);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // The tree

  Stage& stage() const { return stage_; }
  const ClipDef& def() const { return def_; }
  const std::string& name() const { return def_.name; }
  /// The instance names from the root down, joined by dots.
  std::string path() const;
  Clip* parent() const { return parent_; }
  /// False once removed. A removed clip lasts until the dispatch that removed it is over.
  bool onStage() const { return on_stage_; }
  /// Whether `other` is this clip or lies in it.
  bool holds(const Clip& other) const;

  /// The child of that name on the current frame. Dots lead further down: "main_mc.lid_mc".
  Clip& operator[](std::string_view path) const;
  /// The same, or null where there is none.
  Clip* find(std::string_view path) const;
  /// Every child on the current frame, back to front.
  std::vector<Clip*> children() const;
  /// Calls `visitor` on this clip and then on everything in it. It may jump the clip that it is given.
  void visit(const std::function<void(Clip&)>& visitor);

  /// A new, empty child in front of the others. It stays on every frame until removeChild.
  Clip& addChild(std::string name);
  void removeChild(Clip& child);

  /// This clip's controller, or null if it has none of that type.
  template <class T>
  T* controller() const {
    return dynamic_cast<T*>(controller_.get());
  }
  /// The closest controller of that type above this clip. Throws std::logic_error if there is none.
  template <class T>
  T& nearest() const {
    for (const Clip* above = parent_; above != nullptr; above = above->parent_) {
      if (T* found = above->controller<T>()) return *found;
    }
    misplaced();
  }

  // The timeline

  int frame() const { return frame_; }
  int frameCount() const { return def_.frame_count; }
  /// The label on the current frame or else the last one before it; empty if there is none.
  std::string_view label() const;
  bool hasLabel(std::string_view label) const { return def_.frameOf(label).has_value(); }
  bool playing() const { return playing_; }

  /// Jumps to the frame and stops there.
  void show(Frame frame) { jump(frame, false); }
  /// Jumps to the frame and plays on, a frame a tick, until stopped or at the last frame.
  void playFrom(Frame frame) { jump(frame, true); }
  void play() { jump(frame_, true); }
  void stop() { playing_ = false; }
  void nextFrame() { show(std::min(frame_ + 1, frameCount())); }
  /// Runs `action` each time the clip arrives at the frame; for frame 1 that includes the clip's appearing.
  void onFrame(Frame frame, Action action);

  // Looks. A tween acts on top of these.

  bool visible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { change(alpha_, alpha); }
  Point position() const { return position_; }
  void setPosition(Point position) { change(position_, position); }
  Point scale() const { return scale_; }
  void setScale(float x, float y) { change(scale_, {x, y}); }
  /// The box around everything in the clip, hit areas included, in its parent's coordinates.
  Rect bounds() const { return matrix() * ownBounds(); }
  /// The same in the root's coordinates.
  Rect stageBounds() const { return stageMatrix() * ownBounds(); }
  /// Scales the clip so that its bounds have this size.
  void setSize(float width, float height);
  const std::optional<Rect>& mask() const { return mask_; }
  void setMask(std::optional<Rect> mask) { change(mask_, mask); }
  /// Draws a picture made at run time over the clip's own layers, stretched to `rect`. Null takes it away.
  void setImage(std::shared_ptr<const platform::Image> image, Rect rect);
  /// While on, the clip is drawn as one picture of what is in it, made again only when that changes, so that moving,
  /// scaling or fading it costs a single picture, and it fades as a whole. It has effect only while one picture in the
  /// clip lies under all the rest.
  bool flattened() const { return flattened_; }
  void setFlattened(bool on) { change(flattened_, on); }

  /// From this clip's coordinates to its parent's, and to the root's.
  Matrix matrix() const;
  Matrix stageMatrix() const;

  /// The frames that this clip may jump to next, so that their pictures can be decoded before they are needed. Until
  /// it is told, any frame may. `further_jumps` are those that the clips on such a frame may make as they appear.
  void expectFrames(std::vector<int> frames, int further_jumps = 0) {
    change(expected_, {{std::move(frames), further_jumps}});
  }

  // The pointer. A clip named "..._btn" starts in button mode with its children's pointer switched off.

  /// Whether the hand cursor shows while this clip is the target.
  bool buttonMode() const { return button_mode_; }
  void setButtonMode(bool on) { button_mode_ = on; }
  /// Off, the clip is itself the target wherever anything in it is hit.
  void setPointerChildren(bool on) { pointer_children_ = on; }

  // Listeners die with the clip. Each owner has one of each kind: registering again replaces it. An owner must last
  // as long as the clip, so a controller listens only to its own clip and what lies in it.

  void on(Pointer type, const void* owner, PointerHandler handler);
  void on(Pointer type, const void* owner, Action action);
  void off(Pointer type, const void* owner);
  void onTick(const void* owner, Action action, Ticking kind = Ticking::animation);
  void offTick(const void* owner);
  /// Called as the clip leaves the stage, a parent's before its children's.
  void onRemoved(const void* owner, Action action);

 private:
  friend class Stage;
  friend class DrawList;

  struct Expected {
    std::vector<int> frames;
    int further_jumps = 0;

    bool operator==(const Expected&) const = default;
  };
  struct PointerListener {
    Pointer type;
    const void* owner;
    PointerHandler handler;
  };
  struct Listener {
    const void* owner;
    Action action;
    Ticking kind = Ticking::animation;
  };

  template <class T>
  void change(T& value, const T& to) {
    if (value == to) return;
    value = to;
    invalidate();
  }
  template <class Function>
  void forEachChild(Function function) const {
    for (const auto& child : children_) {
      if (child) function(*child);
    }
  }

  std::optional<int> resolve(Frame frame) const;
  void jump(Frame frame, bool playing);
  void advance();
  /// Brings the children into line with `frame`; those that appear and leave are added to the two lists.
  void arrange(int frame, std::vector<Clip*>& appeared, std::vector<std::unique_ptr<Clip>>& left);
  /// Gives a new clip and everything in it their controllers, and queues their first frames.
  void awaken();
  void depart();
  void runFrameActions(int frame);
  void notify(Pointer type, Clip& target, Point point);
  void notifyTick();
  bool underWay() const;

  Clip* child(std::string_view name) const;
  Clip* hit(Point in_parent);
  Clip* hitContents(Point point);
  Rect ownBounds() const;
  void invalidate() const;
  [[noreturn]] void misplaced() const;

  Stage& stage_;
  std::unique_ptr<ClipDef> own_def_;  ///< Of a clip made by addChild.
  const ClipDef& def_;
  Clip* parent_;
  /// One entry for each layer, null unless it is a clip on this frame; then the added children.
  std::vector<std::unique_ptr<Clip>> children_;
  bool on_stage_ = true;

  int frame_ = 1;
  int layer_frame_ = 1;  ///< The frame that the layers go by: frame_, or the parent's if the clip follows it.
  bool playing_;

  bool visible_ = true;
  float alpha_ = 1;
  Point position_;
  Point scale_{1, 1};
  Pose pose_;
  std::optional<Rect> mask_;
  std::shared_ptr<const platform::Image> image_;
  Rect image_rect_;
  bool flattened_ = false;
  std::optional<Expected> expected_;

  bool button_mode_;
  bool pointer_children_;
  bool pressed_look_ = false;

  std::vector<std::pair<int, Action>> frame_actions_;
  std::vector<PointerListener> pointer_listeners_;
  std::vector<Listener> tick_listeners_;
  std::vector<Listener> removal_listeners_;
  std::unique_ptr<Controller> controller_;
};

}  // namespace stage
