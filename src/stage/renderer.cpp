#include "stage/renderer.h"

#include <SDL.h>

#include <cmath>
#include <span>

#include "platform/image.h"

namespace stage {
namespace {

/// The cache's size at one pixel to a unit: some twenty room pictures.
constexpr float kCacheBytes = 42 << 20;
constexpr Uint8 kDarkened = 210;
constexpr SDL_Color kBorder{0x2b, 0x1a, 0x12, 0xff};

SDL_Rect snapped(const Rect& rect) {
  const int left = int(std::lround(rect.x));
  const int top = int(std::lround(rect.y));
  return {left, top, int(std::lround(rect.right())) - left, int(std::lround(rect.bottom())) - top};
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The whole pixels that `rect` touches, and one more all round for the smoothing of its edges.
SDL_Rect around(const Rect& rect) {
  if (rect.empty()) return {};
  const int left = int(std::floor(rect.x)) - 1;
  const int top = int(std::floor(rect.y)) - 1;
  return {left, top, int(std::ceil(rect.right())) + 1 - left, int(std::ceil(rect.bottom())) + 1 - top};
}

/// Neither turned nor mirrored, so that SDL copies it as a rectangle.
bool plain(const Matrix& m) { return m.upright() && m.a > 0 && m.d > 0; }

bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

void include(SDL_Rect& area, const SDL_Rect& more) { SDL_UnionRect(&area, &more, &area); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Package& package)
    : renderer_(renderer),
      package_(package),
      can_flatten_(SDL_RenderTargetSupported(renderer)),
      // A GPU's renderer may swap or lose the picture at each frame; the software one draws into a surface of its own.
      keeps_picture_(isSoftware(renderer)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rgb_targets_ =
        std::ranges::count(std::span(info.texture_formats, info.num_texture_formats), SDL_PIXELFORMAT_RGB888);
  }
}

// Pictures are held at the screen's scale, so that a still one is a plain copy. A GPU enlarges for nothing.
void Renderer::fitCache(const Stage& stage) {
  const float screen_scale = stage.toScreen().a;
  const float scale = isSoftware(renderer_) ? screen_scale : std::min(screen_scale, kBakeScale);
  if (cache_ && cache_->scale() == scale) return;
  cache_.reset();
  cache_ = std::make_unique<PictureCache>(renderer_, package_, scale, std::size_t(kCacheBytes * scale * scale));
}

void Renderer::draw(Stage& stage) {
  const DrawList list(stage, can_flatten_);
  std::vector<int> needed;
  list.forEach([&](const Sprite& sprite) {
    if (sprite.picture >= 0) needed.push_back(sprite.picture);
  });
  fitCache(stage);
  cache_->want(needed, DrawList::foresee(stage));

  std::erase_if(flats_, [&](const auto& held) {
    return std::ranges::none_of(list.sprites(),
                                [&](const Sprite& sprite) { return sprite.flat && sprite.flat->clip == held.first; });
  });
  for (const Sprite& sprite : list.sprites()) {
    if (sprite.flat && !paint(*sprite.flat)) {
      can_flatten_ = false;
      flats_.clear();
      return draw(stage);
    }
  }

  Shown now{{}, nullptr, list.fillsScreen(), list.sprites()};
  SDL_GetRendererOutputSize(renderer_, &now.screen.w, &now.screen.h);
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && keeps_picture_) {
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window)) now.pixels = surface->pixels;
  }
  const bool partly = shown_ && shown_->sameScreen(now);
  changed_ = partly ? changedArea(now) : now.screen;
  if (!SDL_RectEmpty(&changed_)) {
    within_ = partly ? changed_ : SDL_Rect{};
    SDL_RenderSetClipRect(renderer_, partly ? &changed_ : nullptr);
    if (!list.fillsScreen()) {
      SDL_SetRenderDrawColor(renderer_, kBorder.r, kBorder.g, kBorder.b, kBorder.a);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &changed_);
    }
    for (const Sprite& sprite : list.sprites()) {
      if (overlap(around(sprite.seen()), changed_)) draw(sprite);
    }
    within_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (keeps_picture_) shown_ = std::move(now);

  std::erase_if(images_, [&](const auto& held) {
    bool shown = false;
    list.forEach([&](const Sprite& sprite) { shown = shown || sprite.image == held.first; });
    return !shown;
  });
  stage.markDrawn();
}

bool Renderer::paint(const Flat& flat) {
  // An opaque picture fades fastest without an alpha channel of its own.
  const Uint32 format = flat.opaque && rgb_targets_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  FlatPicture& picture = flats_[flat.clip];
  Uint32 had_format = 0;
  int width = 0;
  int height = 0;
  if (picture.texture) SDL_QueryTexture(picture.texture.get(), &had_format, nullptr, &width, &height);
  if (had_format != format || width != flat.width || height != flat.height) {
    picture.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, flat.width, flat.height));
    picture.drawn.clear();
    if (!picture.texture) return false;
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
  } else if (picture.drawn == flat.sprites) {
    return true;
  }
  if (SDL_SetRenderTarget(renderer_, picture.texture.get()) != 0) return false;
  // The edges may fall between the back picture's pixels.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  for (const Sprite& sprite : flat.sprites) draw(sprite, &sprite == &flat.sprites.front());
  SDL_SetRenderTarget(renderer_, nullptr);
  picture.drawn = flat.sprites;
  return true;
}

bool Renderer::Shown::sameScreen(const Shown& other) const {
  return SDL_RectEquals(&screen, &other.screen) && pixels == other.pixels && filled == other.filled;
}

SDL_Rect Renderer::changedArea(const Shown& now) const {
  // What is alike at the back and at the front is drawn alike; all between may differ.
  const std::vector<Sprite>& was = shown_->sprites;
  const std::vector<Sprite>& is = now.sprites;
  const std::size_t back = std::ranges::mismatch(was, is).in1 - was.begin();
  const std::size_t front =
      std::mismatch(was.rbegin(), was.rend() - back, is.rbegin(), is.rend() - back).first - was.rbegin();
  SDL_Rect area{};
  for (std::size_t i = back; i < was.size() - front; ++i) include(area, around(was[i].seen()));
  for (std::size_t i = back; i < is.size() - front; ++i) include(area, around(is[i].seen()));

  // A sprite that is stretched or turned is drawn whole, since a part of it could be sampled a little apart.
  for (bool grown = !SDL_RectEmpty(&area); grown;) {
    grown = false;
    for (const Sprite& sprite : is) {
      const SDL_Rect seen = around(sprite.seen());
      SDL_Rect both{};
      if (copiedAsIs(sprite) || !overlap(seen, area)) continue;
      SDL_UnionRect(&area, &seen, &both);
      grown = grown || !SDL_RectEquals(&both, &area);
      area = both;
    }
  }
  SDL_Rect on_screen{};
  SDL_IntersectRect(&area, &now.screen, &on_screen);
  return on_screen;
}

bool Renderer::copiedAsIs(const Sprite& sprite) const {
  if (!plain(sprite.matrix)) return false;
  const auto [width, height] = sprite.flat    ? std::pair(sprite.flat->width, sprite.flat->height)
                               : sprite.image ? std::pair(sprite.image->width, sprite.image->height)
                                              : cache_->sizeOf(sprite.picture);
  const SDL_Rect to = snapped(sprite.matrix * sprite.rect);
  return std::abs(to.w - width) <= 1 && std::abs(to.h - height) <= 1;
}

SDL_Texture* Renderer::textureOf(const Sprite& sprite) {
  if (sprite.flat) return flats_.at(sprite.flat->clip).texture.get();
  if (!sprite.image) return cache_->texture(sprite.picture);
  Texture& texture = images_[sprite.image];
  if (!texture) {
    const platform::Image& image = *sprite.image;
    texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

void Renderer::draw(const Sprite& sprite, bool copied) {
  SDL_Rect scissor = snapped(sprite.scissor);
  if (!SDL_RectEmpty(&within_) && !SDL_IntersectRect(&scissor, &within_, &scissor)) return;
  SDL_Texture* texture = SDL_RectEmpty(&scissor) ? nullptr : textureOf(sprite);
  if (texture == nullptr) return;

  const Matrix& m = sprite.matrix;
  const bool opaque =
      sprite.flat ? sprite.flat->opaque : sprite.picture >= 0 && package_.pictures()[sprite.picture].opaque;
  const bool solid = copied || (opaque && sprite.alpha >= 1 && plain(m));
  const Uint8 light = sprite.darkened ? kDarkened : 255;
  SDL_RenderSetClipRect(renderer_, &scissor);
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, Uint8(std::lround(std::min(sprite.alpha, 1.0f) * 255)));
  SDL_SetTextureColorMod(texture, light, light, light);

  if (plain(m)) {
    SDL_Rect to = snapped(m * sprite.rect);
    // Rounding may differ by a pixel from the texture's size. A stretch for that would be slow and would blur.
    // This is what copiedAsIs() counts as pixel for pixel.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (std::abs(to.w - width) <= 1 && std::abs(to.h - height) <= 1) to = {to.x, to.y, width, height};
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
    return;
  }

  // SDL turns and mirrors a rectangle but does not shear it, so any shear is left out.
  const float scale_x = std::hypot(m.a, m.b);
  if (scale_x == 0) return;
  const float scale_y = m.determinant() / scale_x;
  const Point centre = m * sprite.rect.centre();
  const float width = sprite.rect.width * scale_x;
  const float height = sprite.rect.height * std::abs(scale_y);
  if (width < 1 || height < 1) return;
  const SDL_Rect to = snapped({centre.x - width / 2, centre.y - height / 2, width, height});
  SDL_RenderCopyEx(renderer_, texture, nullptr, &to, std::atan2(m.b, m.a) * 180 / std::numbers::pi, nullptr,
                   scale_y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace stage
