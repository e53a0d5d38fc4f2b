#pragma once

#include <memory>

#include "platform/window.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace platform {

/// Fills an upright display. On a wide one it is a resizable window that fits the desktop.
class SdlWindow final : public Window {
 public:
  /// `shape` gives the proportions of the resizable window. Throws std::runtime_error if there is no display.
  SdlWindow(const char* title, ScreenSize shape);

  std::optional<Event> wait(std::optional<std::chrono::milliseconds> patience) override;
  ScreenSize size() const override;
  SDL_Renderer* renderer() override { return renderer_.get(); }
  void present(const SDL_Rect& changed) override;
  void showHandCursor(bool hand) override;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };
  struct Free {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Cursor* cursor) const;
  };

  bool open(const char* title, ScreenSize shape, unsigned renderer_flags);
  std::optional<Event> translate(const SDL_Event& event);
  Event pointerEvent(Event::Kind kind, int x, int y) const;
  std::optional<Event> lifecycleEvent(bool active);

  Video video_;
  std::unique_ptr<SDL_Window, Free> window_;
  std::unique_ptr<SDL_Renderer, Free> renderer_;
  std::unique_ptr<SDL_Cursor, Free> hand_;
  bool software_ = false;  ///< Whether the renderer draws into the window's own picture.
  bool hand_shown_ = false;
  bool active_ = true;
};

}  // namespace platform
