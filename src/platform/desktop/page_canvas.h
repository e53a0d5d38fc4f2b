#pragma once

#include <litehtml/litehtml.h>
#include <vector>

#include "platform/desktop/page_font.h"
#include "platform/web_view.h"

namespace platform {

/// The picture that a page is drawn into: white at first, and addressed in CSS pixels.
class PageCanvas {
 public:
  explicit PageCanvas(WebView::Viewport viewport);

  void fill(const litehtml::position& box, litehtml::web_color colour);
  void text(const char* word, const PageFont& font, litehtml::web_color colour, const litehtml::position& box);
  /// Draws a background's picture, or an <img>, which litehtml treats as one.
  void picture(const Image& image, const litehtml::background_paint& paint);

  void pushClip(const litehtml::position& box, bool across, bool down);
  void popClip();

  Image finish() && { return std::move(image_); }

 private:
  int toPixels(std::int64_t length) const;
  SDL_Rect toPixels(const litehtml::position& box) const;

  float density_;
  Image image_;
  Surface surface_;
  std::vector<SDL_Rect> outer_clips_;
};

}  // namespace platform
