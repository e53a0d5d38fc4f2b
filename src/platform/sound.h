#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// One play of one sound. A channel is never given out twice, so it is harmless to use one that has finished.
enum class Channel : std::uint64_t { none };

/// Plays the package's sounds by name, at volumes from 0 to 1. What cannot be played is silent, never an error.
class Sound {
 public:
  virtual ~Sound() = default;

  /// Plays an effect once, over whatever else is playing.
  virtual Channel playEffect(std::string_view name, double volume) = 0;

  /// Plays a piece `times` times without a gap. There is one piece at a time: it ends the one before.
  virtual Channel playMusic(std::string_view name, int times, double volume) = 0;

  /// A channel at volume 0 goes on playing, unheard.
  virtual void setVolume(Channel channel, double volume) = 0;

  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

}  // namespace platform
