#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/surface.h"
#include "stage/package.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace stage {

using platform::Surface;

struct DestroyTexture {
  void operator()(SDL_Texture* texture) const;
};
using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;

/// The package's pictures as textures. Decoding one takes most of a tick, so a thread of its own decodes ahead of need.
/// Its functions are for the drawing thread alone.
class PictureCache {
 public:
  /// Pictures are held at `scale` pixels to a stage unit, and within `budget` bytes unless one frame needs more.
  PictureCache(SDL_Renderer* renderer, const Package& package, float scale, std::size_t budget);
  ~PictureCache();

  float scale() const { return scale_; }
  /// The size in pixels of a picture's texture.
  std::pair<int, int> sizeOf(int picture) const;

  /// Keeps all of `needed` and as many of `ahead`, in order, as the budget allows; starts decoding those it lacks,
  /// and drops the longest unwanted of the others to make room.
  void want(const std::vector<int>& needed, const std::vector<int>& ahead);
  /// The picture, waited for if it has to be. Good until the next want(). Throws PackageError.
  SDL_Texture* texture(int picture);
  /// Makes textures of the decoded pictures that were last wanted, the likeliest first, until `deadline`, so that
  /// the frame that shows them need not. Returns whether any wanted picture is still decoding or to be made.
  bool prepare(std::chrono::steady_clock::time_point deadline);

  std::size_t bytesHeld() const;

 private:
  struct Entry {
    bool decoding = false;
    Surface surface;  ///< Decoded, and not yet drawn.
    Texture texture;
    std::exception_ptr error;  ///< Thrown only if the picture is ever needed.
    std::uint64_t wanted_at = 0;
    std::uint64_t needed_at = 0;  ///< The last want() whose frame showed it.

    bool held() const { return decoding || surface || texture; }
  };

  std::size_t bytesOf(int picture) const;
  /// Makes the texture of a decoded picture.
  SDL_Texture* upload(Entry& entry);
  Surface decode(int picture) const;
  bool large(int picture) const;
  /// Decodes a picture that nobody has started, with `lock` released meanwhile, and holds the result.
  void decodeHere(int picture, std::unique_lock<std::mutex>& lock);
  void work();

  SDL_Renderer* renderer_;
  const Package& package_;
  const float scale_;
  const std::size_t budget_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
  std::deque<int> queue_;
  std::vector<int> wanted_;  ///< In the order of the last want().
  std::uint64_t round_ = 0;
  int large_decoding_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace stage
