#pragma once

#include <string>

#include "platform/image.h"

namespace platform {

/// A web page inside the app. It runs no script and does not scroll, so only a tap on a link ever moves it. It draws
/// into a picture, which its owner puts on the stage, or not.
class WebView {
 public:
  /// In the page's CSS pixels.
  struct Viewport {
    int width = 0;
    int height = 0;
    /// The picture's pixels to one of the page's.
    float density = 1;
  };

  class Listener {
   public:
    /// The page and its pictures have arrived, and have taken the place of the page before.
    virtual void webViewLoadComplete() = 0;
    /// The page before stays.
    virtual void webViewLoadErrorCheck() = 0;
    /// A link has been tapped. Returns whether the view is to load it.
    virtual bool webViewLinkBtnClick(const std::string& url) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~WebView() = default;

  virtual bool supported() const = 0;

  /// There must be one before the first load. Setting one, or none, abandons a load that is under way.
  virtual void setListener(Listener* listener) = 0;

  /// Takes the place of a load that is under way. The listener hears of it later, never from within this call.
  virtual void load(const std::string& url) = 0;

  /// Ends a load that has overrun its time, even while it waits for a download that has stalled. Called at every turn
  /// of the loop.
  virtual void poll() = 0;

  virtual std::string title() const = 0;

  /// The size that pages are laid out at, from the next load on. The page is drawn once, for the size it was loaded
  /// at, and kept.
  virtual void setViewport(Viewport viewport) = 0;

  /// The page that the last load brought; empty before the first.
  virtual Image draw() = 0;

  /// At a point of that page.
  virtual void tap(int x, int y) = 0;
};

}  // namespace platform
