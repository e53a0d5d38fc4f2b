#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/sound.h"

namespace platform {

/// Sound through SDL_mixer, from the files NAME.ogg of one folder. Effects, whose names begin with "se_", are decoded
/// in the background at the start; music is streamed. Without a sound device it is silent, says so in one line on
/// the terminal, and gives out Channel::none.
class MixerSound final : public Sound {
 public:
  explicit MixerSound(std::filesystem::path folder);
  ~MixerSound() override;

  Channel playEffect(std::string_view name, double volume) override;
  Channel playMusic(std::string_view name, int times, double volume) override;
  void setVolume(Channel channel, double volume) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  struct Effects;
  struct Music;
  static constexpr int kVoices = 32;

  Channel newChannel() { return Channel{++channels_given_}; }
  /// The mixer's voice that last played a channel, or kVoices if that voice has gone on to another.
  int voiceOf(Channel channel) const;

  std::filesystem::path folder_;
  bool open_ = false;
  std::uint64_t channels_given_ = 0;
  std::shared_future<std::unique_ptr<Effects>> effects_;
  std::array<Channel, kVoices> voices_{};
  std::unique_ptr<Music> music_;
};

}  // namespace platform
