/*
 * Opens the game's window and turns SDL's events into the app's own. The constructor tries an
 * accelerated renderer and falls back on the software one, and the renderer it ends with decides
 * how present shows a frame. wait sleeps on SDL's queue until translate makes something of an
 * event, which gives pointer places in the renderer's pixels and tells of the app becoming active
 * or inactive only when that changes.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

/// Leaves room for the window's title bar.
constexpr double kShareOfDesktop = 0.92;

/// Asked before OpenGL is touched, since merely loading its emulation costs more memory than the whole game.
bool hasGraphicsDevice() {
  // With an error code, exists answers false where it cannot look, instead of throwing.
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

bool openGlIsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  // A renderer that does not use OpenGL may leave no current context, and then there is no name to
  // ask for.
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "Software"));
}

}  // namespace

SdlWindow::Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger is the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // With no display SDL falls back on a driver that shows nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // A driver named by hint or by the environment is accepted even if it shows nothing; only SDL's
  // own fallback counts as having no display.
  const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (started && !unseen) return;
  // The destructor does not run when the constructor throws, so the subsystem is let go here.
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("there is no display to open a window on");
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlWindow::Free::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlWindow::Free::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlWindow::Free::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

SdlWindow::SdlWindow(const char* title, ScreenSize shape) {
  // Tested left to right: with no device the accelerated attempt is never made, and OpenGL can be
  // asked for its name only after open has made a renderer.
  if (!hasGraphicsDevice() || !open(title, shape, SDL_RENDERER_ACCELERATED) || openGlIsEmulated()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // Or the finished picture would still go through OpenGL.
    if (!open(title, shape, SDL_RENDERER_SOFTWARE)) {
      throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    }
  }
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_ShowWindow(window_.get());
  SDL_StopTextInput();
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

bool SdlWindow::open(const char* title, ScreenSize shape, unsigned renderer_flags) {
  // A second attempt still holds the first one's renderer, which must go before its window is
  // replaced.
  renderer_.reset();
  SDL_Rect area{};
  if (SDL_GetDisplayBounds(0, &area) != 0) return false;
  const bool upright = area.h > area.w;
  if (!upright) {
    SDL_GetDisplayUsableBounds(0, &area);
    area.h = static_cast<int>(area.h * kShareOfDesktop);
    // The width follows from the height: 1000 usable rows give 920, and a shape of 720 by 1120
    // then makes it 591 wide.
    area.w = area.h * shape.width / shape.height;
  }
  const Uint32 flags =
      SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | (upright ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags));
  if (!window_) return false;
  if (!upright) SDL_SetWindowMinimumSize(window_.get(), shape.width / 4, shape.height / 4);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, renderer_flags));
  return renderer_ != nullptr;
}

std::optional<Window::Event> SdlWindow::wait(std::optional<std::chrono::milliseconds> patience) {
  const Uint64 start = SDL_GetTicks64();
  // Counted anew before each wait, so that events of no interest do not stretch the patience: 30
  // ms into 100, 70 are left. Without a patience, -1 waits for as long as it takes.
  const auto time_left = [&] {
    const auto waited = static_cast<std::int64_t>(SDL_GetTicks64() - start);
    return patience ? static_cast<int>(std::max<std::int64_t>(patience->count() - waited, 0)) : -1;
  };
  for (SDL_Event event; SDL_WaitEventTimeout(&event, time_left());) {
    if (const auto translated = translate(event)) return translated;
  }
  return std::nullopt;
}

ScreenSize SdlWindow::size() const {
  ScreenSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

void SdlWindow::present(const SDL_Rect& changed) {
  if (!software_) {
    SDL_RenderPresent(renderer_.get());
    return;
  }
  // The software renderer draws into the window's own picture, which stays as it is between frames.
  SDL_RenderFlush(renderer_.get());
  // Copies just the changed part to the screen; an empty one means that the last frame still
  // stands.
  if (!SDL_RectEmpty(&changed)) SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

void SdlWindow::showHandCursor(bool hand) {
  if (hand == hand_shown_ || !hand_) return;
  hand_shown_ = hand;
  SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

std::optional<Window::Event> SdlWindow::translate(const SDL_Event& event) {
  using enum Event::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? press : release, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return pointerEvent(move, event.motion.x, event.motion.y);
    case SDL_APP_WILLENTERBACKGROUND:
      return lifecycleEvent(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return lifecycleEvent(true);
    case SDL_RENDER_TARGETS_RESET:
      return Event{repaint};
    case SDL_QUIT:
      return Event{quit};
    case SDL_WINDOWEVENT:
      break;
    default:
      return std::nullopt;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_LEAVE:
      return Event{leave};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Event{repaint};
    case SDL_WINDOWEVENT_MINIMIZED:
      return lifecycleEvent(false);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return lifecycleEvent(true);
    default:
      return std::nullopt;
  }
}

Window::Event SdlWindow::pointerEvent(Event::Kind kind, int x, int y) const {
  ScreenSize points;
  SDL_GetWindowSize(window_.get(), &points.width, &points.height);
  // Mouse events come in window points: a window 600 points wide with 1200 pixels across has a
  // density of 2, so x 100 becomes 200. The width counts as at least 1, so as not to divide by
  // zero.
  const float density = static_cast<float>(size().width) / static_cast<float>(std::max(points.width, 1));
  return {kind, static_cast<float>(x) * density, static_cast<float>(y) * density};
}

std::optional<Window::Event> SdlWindow::lifecycleEvent(bool active) {
  // Several SDL events can tell of one change, such as being shown and restored; the first is
  // passed on and the others are dropped. Since active_ starts true, the window's first showing
  // reports nothing.
  if (active == active_) return std::nullopt;
  active_ = active;
  return Event{active ? Event::Kind::activate : Event::Kind::deactivate};
}

}  // namespace platform
