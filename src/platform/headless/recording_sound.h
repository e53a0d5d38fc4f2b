#pragma once

#include <string>
#include <vector>

#include "platform/sound.h"

namespace platform {

/// Notes what would have been heard. A sound counts as playing until it is stopped.
class RecordingSound final : public Sound {
 public:
  struct Play {
    Channel channel;
    std::string name;
    int times;
    double volume;
    bool music;
  };

  /// The names of the effects and music started since this was last called, in order.
  std::vector<std::string> takeStarted();

  /// Oldest first.
  const std::vector<Play>& playing() const { return playing_; }

  Channel playEffect(std::string_view name, double volume) override;
  Channel playMusic(std::string_view name, int times, double volume) override;
  void setVolume(Channel channel, double volume) override;
  void stop(Channel channel) override;
  void stopAll() override { playing_.clear(); }

 private:
  Channel start(std::string_view name, int times, double volume, bool music);

  std::uint64_t channels_given_ = 0;
  std::vector<std::string> started_;
  std::vector<Play> playing_;
};

}  // namespace platform
