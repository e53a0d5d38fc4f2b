#include "frame/sound_player.h"

#include "frame/values.h"

namespace frame {
namespace {

constexpr int kMusicLoops = 9999;

}  // namespace

void SoundPlayer::soundPlaySet(std::string_view name) {
  platform::Channel& channel = ch_sound_effect_obj[std::string(name)];
  device_.stop(channel);
  channel = device_.playEffect(name, sound_transform);
}

void SoundPlayer::musicPlaySet(int number) {
  music_play_flag_ = true;
  ch_music_effect = device_.playMusic("bgm_play0" + std::to_string(number), kMusicLoops, music_transform);
}

void SoundPlayer::musicStopSet() {
  device_.stop(ch_music_effect);
  music_play_flag_ = false;
}

void SoundPlayer::musicEndingPlaySet(int number) {
  ch_music_effect = device_.playMusic("bgm_ending0" + std::to_string(number), 1, music_transform);
}

void SoundPlayer::musicVolumeSet() {
  music_transform = truthyAt(store_.data(), kMusicMute) ? 0 : sound_basic_volume;
  device_.setVolume(ch_music_effect, music_transform);
}

void SoundPlayer::soundVolumeSet() {
  const bool muted = truthyAt(store_.data(), kSoundMute);
  sound_transform = muted ? 0 : sound_basic_volume;
  if (!muted) return;
  for (const auto& [name, channel] : ch_sound_effect_obj) device_.stop(channel);
}

}  // namespace frame
