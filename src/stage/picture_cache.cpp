#include "stage/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

namespace stage {
namespace {

/// One thread decodes ahead of need, and the drawing thread what a frame needs that nobody has started. The memory that
/// a second would take beside the budget serves better inside it.
constexpr int kWorkers = 1;
/// A picture decodes through buffers of some ten bytes for each of its baked pixels. Of pictures larger than this,
/// one at a time is decoded ahead, so that the memory taken beside the budget stays small.
constexpr int kLargePixels = 1 << 19;

int scaled(int baked_pixels, float scale) { return std::max(1, int(std::lround(baked_pixels * scale / kBakeScale))); }

Surface checked(SDL_Surface* surface) {
  if (surface == nullptr) throw PackageError(std::string("A picture cannot be decoded: ") + SDL_GetError());
  return Surface(surface);
}

Surface resized(Surface from, int width, int height) {
  if (from->w == width && from->h == height) return from;
  Surface to = checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, from->format->format));
  platform::stretch(*from, *to);
  return to;
}

}  // namespace

void DestroyTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

PictureCache::PictureCache(SDL_Renderer* renderer, const Package& package, float scale, std::size_t budget)
    : renderer_(renderer), package_(package), scale_(scale), budget_(budget), entries_(package.pictures().size()) {
  // Pictures are large and come and go. With the threshold fixed, the memory of each goes back to the system when it is
  // freed; left to adapt, the allocator keeps tens of megabytes of them.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  IMG_Init(IMG_INIT_WEBP);  // Its first use is not safe from two threads at once.
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
}

PictureCache::~PictureCache() {
  const std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

std::pair<int, int> PictureCache::sizeOf(int picture) const {
  const PictureDef& def = package_.pictures()[picture];
  return {scaled(def.width, scale_), scaled(def.height, scale_)};
}

std::size_t PictureCache::bytesOf(int picture) const {
  const auto [width, height] = sizeOf(picture);
  return std::size_t{4} * width * height;
}

std::size_t PictureCache::bytesHeld() const {
  const std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) bytes += entries_[i].held() ? bytesOf(i) : 0;
  return bytes;
}

bool PictureCache::large(int picture) const {
  const PictureDef& def = package_.pictures()[picture];
  return def.width * def.height > kLargePixels;
}

void PictureCache::want(const std::vector<int>& needed, const std::vector<int>& ahead) {
  const std::lock_guard lock(mutex_);
  ++round_;
  queue_.clear();
  std::size_t bytes = 0;
  wanted_.clear();
  const auto keep = [&](int picture) {
    Entry& entry = entries_[picture];
    if (std::exchange(entry.wanted_at, round_) == round_) return;
    wanted_.push_back(picture);
    bytes += bytesOf(picture);
    if (!entry.held()) queue_.push_back(picture);
  };
  for (const int picture : needed) {
    entries_[picture].needed_at = round_;
    keep(picture);
  }
  for (const int picture : ahead) {
    if (bytes + bytesOf(picture) <= budget_) keep(picture);
  }

  std::vector<int> others;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].held() && entries_[i].wanted_at != round_) others.push_back(i);
  }
  std::ranges::sort(others, std::greater{}, [this](int picture) { return entries_[picture].wanted_at; });
  for (const int picture : others) {
    bytes += bytesOf(picture);
    if (bytes <= budget_) continue;
    entries_[picture].surface.reset();
    entries_[picture].texture.reset();
  }
  if (!queue_.empty()) changed_.notify_all();
}

SDL_Texture* PictureCache::texture(int picture) {
  std::unique_lock lock(mutex_);
  Entry& entry = entries_[picture];
  if (entry.texture) return entry.texture.get();

  // The worker may be busy with pictures that are only foreseen: this one is decoded here and now, and while the
  // worker finishes it, the others that the frame needs and nobody has started.
  if (!entry.held()) {
    std::erase(queue_, picture);
    decodeHere(picture, lock);
  }
  while (!entry.surface && !entry.error) {
    const auto job = std::ranges::find_if(queue_, [&](int other) { return entries_[other].needed_at == round_; });
    if (job == queue_.end()) {
      changed_.wait(lock);
    } else {
      const int other = *job;
      queue_.erase(job);
      decodeHere(other, lock);
    }
  }
  if (entry.error) std::rethrow_exception(entry.error);
  return upload(entry);
}

SDL_Texture* PictureCache::upload(Entry& entry) {
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, entry.surface.get()));
  entry.surface.reset();
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return entry.texture.get();
}

bool PictureCache::prepare(std::chrono::steady_clock::time_point deadline) {
  const std::lock_guard lock(mutex_);
  bool pending = false;
  for (const int picture : wanted_) {
    Entry& entry = entries_[picture];
    const bool queued = !entry.held() && !entry.error;
    if (entry.decoding || queued || (entry.surface && std::chrono::steady_clock::now() >= deadline)) {
      pending = true;
    } else if (entry.surface) {
      upload(entry);
    }
  }
  return pending;
}

Surface PictureCache::decode(int picture) const {
  const PictureDef& def = package_.pictures()[picture];
  const std::string bytes = package_.pictureBytes(picture);
  Surface surface = checked(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "WEBP"));
  if (surface->format->BytesPerPixel != 4) {
    surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  surface = resized(std::move(surface), scaled(def.width, scale_), scaled(def.height, scale_));
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void PictureCache::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    std::deque<int>::iterator job;
    changed_.wait(lock, [&] {
      job = std::ranges::find_if(queue_, [&](int picture) { return large_decoding_ == 0 || !large(picture); });
      return closing_ || job != queue_.end();
    });
    if (closing_) return;
    const int picture = *job;
    queue_.erase(job);
    decodeHere(picture, lock);
    if (large(picture)) {
      // The decoder's smaller buffers leave holes among what lasts. Their pages go back to the system here, or the
      // memory taken would creep up from one game to the next.
      lock.unlock();
      malloc_trim(0);
      lock.lock();
    }
  }
}

void PictureCache::decodeHere(int picture, std::unique_lock<std::mutex>& lock) {
  entries_[picture].decoding = true;
  large_decoding_ += large(picture);
  lock.unlock();
  Surface surface;
  std::exception_ptr error;
  try {
    surface = decode(picture);
  } catch (const PackageError&) {
    error = std::current_exception();
  }

  lock.lock();
  entries_[picture].surface = std::move(surface);
  entries_[picture].error = error;
  entries_[picture].decoding = false;
  large_decoding_ -= large(picture);
  changed_.notify_all();
}

}  // namespace stage
