#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/clip.h"
#include "stage/package.h"
#include "stage/registry.h"

namespace stage {

/// The display tree of one package, with its clock, its pointer and its place on the screen. It draws nothing itself
/// (see Renderer), so it runs as well with no window.
///
/// The order of things:
/// - After a jump the new frame's children exist at once; one that stands on both frames is the same instance.
/// - A jump has run its frame actions, a parent's before its children's, when it returns. One made inside a frame
///   action runs them after that action and any that were already due. A jump to the frame shown runs nothing.
/// - A handler may remove its own clip and go on: removed clips are freed when the tick or pointer event is over.
class Stage {
 public:
  static constexpr int kFrameRate = 24;
  /// What is always in view, in the root's coordinates. What a tall screen shows above it has negative y.
  static constexpr Rect kAppArea{0, 0, 720, 1120};

  using FaultHandler = std::function<void(const std::string&)>;

  /// The package and the registry must outlast the stage. It is empty until start().
  Stage(const Package& package, const Registry& registry, Rect area = kAppArea);
  ~Stage();

  /// Makes the root clip and runs its first frame.
  void start() { start(package_.root()); }
  /// The same with another root, which must outlast the stage.
  void start(const ClipDef& root);
  Clip& root() const { return *root_; }
  const Package& package() const { return package_; }

  /// Hears of every missing child, label, frame or controller. With no handler they pass unnoticed.
  void onFault(FaultHandler handler) { fault_handler_ = std::move(handler); }

  // Time

  /// Moves every playing clip on a frame, then calls the tick listeners. Nothing while paused.
  void tick();
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  /// Whether some animation has yet to end. Endless decorations and background timers do not count.
  bool underWay() const;
  /// Whether a tick would do anything at all.
  bool needsTicks() const;

  // The screen. All of the area shows, as large as fits, and centred across.

  /// Where the area lies on a screen that is taller than it. Only at the bottom does anything show above it.
  enum class Alignment { bottom, middle };

  void setScreenSize(int width, int height);
  void setAlignment(Alignment alignment);
  /// The screen in pixels.
  const Rect& screen() const { return screen_; }
  /// From the root's coordinates to pixels.
  const Matrix& toScreen() const { return to_screen_; }
  /// The area together with what shows above it.
  Rect visibleArea() const;

  /// Whether the picture has changed since the last markDrawn().
  bool dirty() const { return dirty_; }
  void markDrawn() { dirty_ = false; }
  void invalidate() { dirty_ = true; }

  // The pointer, in screen pixels.

  void pointerDown(Point pixel);
  void pointerMove(Point pixel);
  void pointerUp(Point pixel);
  /// The pointer has left the window, or the finger the glass. A press still held ends without a click.
  void pointerLeave();
  /// What a press there would hit; null for nothing.
  Clip* targetAt(Point pixel) const;
  /// Whether the pointer rests on a clip in button mode.
  bool handCursor() const;

 private:
  friend class Clip;

  /// Where the pointer is while it is outside the window.
  static constexpr Point kNowhere{-1e6f, -1e6f};

  template <class Function>
  void withActionsHeld(Function function) {
    const bool held_before = std::exchange(actions_held_, true);
    function();
    if (!held_before) runActions();
  }
  void queueActions(Clip& clip);
  void runActions();
  void retire(std::unique_ptr<Clip> clip);
  void freeRetired();
  std::unique_ptr<Controller> makeController(Clip& clip);
  void fault(const Clip& clip, const std::string& what) const;
  Clip& nothing() { return nothing_; }

  void collectTicking(Clip& clip, std::vector<Clip*>& found) const;
  void hover(Clip* target);
  void bubble(Pointer type, Clip& target);
  void setPressedLook(Clip* button, bool pressed);

  const Package& package_;
  const Registry& registry_;
  const Rect area_;
  const ClipDef nothing_def_;
  Clip nothing_;
  FaultHandler fault_handler_;

  std::unique_ptr<Clip> root_;
  std::vector<std::unique_ptr<Clip>> retired_;
  std::deque<std::pair<Clip*, int>> due_actions_;
  bool actions_held_ = false;
  bool paused_ = false;

  Rect screen_;
  Alignment alignment_ = Alignment::bottom;
  Matrix to_screen_;
  bool dirty_ = true;

  Point pointer_ = kNowhere;
  Clip* hovered_ = nullptr;
  Clip* pressed_ = nullptr;
};

}  // namespace stage
