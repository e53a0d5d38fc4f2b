#pragma once

#include <chrono>
#include <optional>

#include "platform/device.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

/// The app's one window, with its pointer and its lifecycle. The pointer is the mouse with its left button, or the
/// first finger down.
class Window {
 public:
  struct Event {
    enum class Kind {
      press,
      move,
      release,
      leave,       ///< The pointer is no longer over the window.
      repaint,     ///< The window has lost its picture, or has a new size.
      deactivate,  ///< Minimised or sent to the background. Losing the keyboard focus is neither.
      activate,    ///< Comes only after a deactivation.
      quit,
    };
    Kind kind;
    /// Of a press, move or release: in the pixels of size().
    float x = 0;
    float y = 0;
  };

  virtual ~Window() = default;

  /// Sleeps until there is an event, or for at most `patience` if that is given.
  virtual std::optional<Event> wait(std::optional<std::chrono::milliseconds> patience) = 0;

  /// Of the picture, which on a high-density screen has more pixels than the window has points.
  virtual ScreenSize size() const = 0;

  /// Lives as long as the window. What it has drawn is seen after present().
  virtual SDL_Renderer* renderer() = 0;
  /// Shows what the renderer has drawn. Where the window keeps its picture from one frame to the next, only the part
  /// `changed` is sent on; nothing is if it is empty.
  virtual void present(const SDL_Rect& changed) = 0;

  virtual void showHandCursor(bool hand) = 0;
};

}  // namespace platform
