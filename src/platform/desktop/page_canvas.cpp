/*
 * Draws the boxes, words and pictures of a page into one 32-bit image. Positions come in CSS
 * pixels and are scaled by the density on entry, so all the drawing works in image pixels. The
 * clip rectangle of surface_ limits every operation; pushClip narrows it and saves the former one,
 * which popClip restores, so the two must be called in pairs.
 */
#include "platform/desktop/page_canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A page may give any length. These keep sums of them from overflowing, and a stretched picture within memory.
constexpr double kFarthest = 1 << 20;
// A tile at this limit takes 2400 × 2400 × 4 bytes, about 23 MB.
constexpr int kLongestPictureSide = 2400;

}  // namespace

PageCanvas::PageCanvas(WebView::Viewport viewport)
    : density_(viewport.density), image_{toPixels(viewport.width), toPixels(viewport.height)} {
  // Opaque white, for whatever the page leaves unpainted.
  image_.pixels.assign(static_cast<std::size_t>(image_.width) * image_.height, 0xFFFFFFFF);
  surface_ = surfaceOver(image_);
}

void PageCanvas::fill(const litehtml::position& box, litehtml::web_color colour) {
  SDL_Rect area = toPixels(box);
  // Cutting the box to the clip first means that a huge one costs no more than its visible part.
  if (colour.alpha == 0 || !SDL_IntersectRect(&area, &surface_->clip_rect, &area)) return;
  // Through a surface, since SDL_FillRect does not blend.
  const Surface coat(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(coat.get(), nullptr, SDL_MapRGBA(surface_->format, colour.red, colour.green, colour.blue, colour.alpha));
  SDL_BlitSurface(coat.get(), nullptr, surface_.get(), &area);
}

void PageCanvas::text(const char* word, const PageFont& font, litehtml::web_color colour,
                      const litehtml::position& box) {
  const SDL_Rect area = toPixels(box);
  if (area.w > kLongestPictureSide || !SDL_HasIntersection(&area, &surface_->clip_rect)) return;
  font.draw(word, {colour.red, colour.green, colour.blue, colour.alpha}, area.x, area.y, *surface_);
}

void PageCanvas::picture(const Image& image, const litehtml::background_paint& paint) {
  const SDL_Rect first =
      toPixels({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
  // A side of zero would also divide by zero below, and keep the loops from advancing.
  if (std::min(first.w, first.h) < 1 || std::max(first.w, first.h) > kLongestPictureSide) return;
  const Image tile = resized(image, first.w, first.h);
  const Surface source = surfaceOver(tile);

  pushClip(paint.clip_box, true, true);
  const SDL_Rect area = surface_->clip_rect;
  const bool both = paint.repeat == litehtml::background_repeat_repeat;
  const bool across = both || paint.repeat == litehtml::background_repeat_repeat_x;
  const bool down = both || paint.repeat == litehtml::background_repeat_repeat_y;
  // Steps back to a tile at or before the clip's edge, in phase with the first. With the clip at
  // 100, the first tile at 130 and a width of 40, this is 100 + 30 - 40 = 90. The remainder can be
  // positive, so without the last subtraction a gap would stay at the edge.
  const int left = across ? area.x + (first.x - area.x) % first.w - first.w : first.x;
  const int top = down ? area.y + (first.y - area.y) % first.h - first.h : first.y;
  for (int y = top; y < (down ? area.y + area.h : top + 1); y += first.h) {
    for (int x = left; x < (across ? area.x + area.w : left + 1); x += first.w) {
      // Made afresh for each tile, because the blit writes the clipped rectangle back into it.
      SDL_Rect place{x, y, 0, 0};
      SDL_BlitSurface(source.get(), nullptr, surface_.get(), &place);
    }
  }
  popClip();
}

void PageCanvas::pushClip(const litehtml::position& box, bool across, bool down) {
  const SDL_Rect outer = outer_clips_.emplace_back(surface_->clip_rect);
  const SDL_Rect asked = toPixels(box);
  SDL_Rect inner{across ? asked.x : outer.x, down ? asked.y : outer.y, across ? asked.w : outer.w,
                 down ? asked.h : outer.h};
  // No overlap leaves an empty clip, under which nothing is drawn.
  if (!SDL_IntersectRect(&inner, &outer, &inner)) inner = {};
  SDL_SetClipRect(surface_.get(), &inner);
}

void PageCanvas::popClip() {
  if (outer_clips_.empty()) return;
  SDL_SetClipRect(surface_.get(), &outer_clips_.back());
  outer_clips_.pop_back();
}

int PageCanvas::toPixels(std::int64_t length) const {
  return static_cast<int>(std::lround(std::clamp(static_cast<double>(length) * density_, -kFarthest, kFarthest)));
}

// Rounds the edges and not the size, so that boxes that touch still touch. At a density of 1.5,
// boxes at 1 and 2, each 1 wide, cover pixels 2 to 3 and 3 to 5; rounding the width alone would
// make the first 2 wide and overlap the second.
SDL_Rect PageCanvas::toPixels(const litehtml::position& box) const {
  const int x = toPixels(box.x), y = toPixels(box.y);
  return {x, y, toPixels(std::int64_t{box.x} + box.width) - x, toPixels(std::int64_t{box.y} + box.height) - y};
}

}  // namespace platform
