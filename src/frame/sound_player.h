#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/sound.h"
#include "platform/store.h"

namespace frame {

/// Plays the music and the effects at the volumes that the stored mutes give. A muted sound still plays, unheard.
class SoundPlayer {
 public:
  /// The store's keys.
  static constexpr char kMusicMute[] = "music_mute";
  static constexpr char kSoundMute[] = "sound_mute";

  SoundPlayer(platform::Sound& device, platform::Store& store) : device_(device), store_(store) {}

  /// Cuts short the last play of the same effect. Different effects overlap.
  void soundPlaySet(std::string_view name);

  /// The music of game `number`, from its beginning and looped.
  void musicPlaySet(int number);
  void musicStopSet();
  void musicEndingPlaySet(int number);
  /// Whether a game's music is meant to be on, even if stopAll() has silenced it.
  bool music_play_flag() const { return music_play_flag_; }

  /// Take up the stored mutes.
  void musicVolumeSet();
  void soundVolumeSet();

  void stopAll() { device_.stopAll(); }

 private:
  static constexpr double sound_basic_volume = 0.8;

  platform::Sound& device_;
  platform::Store& store_;
  double music_transform = sound_basic_volume;
  double sound_transform = sound_basic_volume;
  platform::Channel ch_music_effect = platform::Channel::none;
  std::map<std::string, platform::Channel> ch_sound_effect_obj;
  bool music_play_flag_ = false;
};

}  // namespace frame
