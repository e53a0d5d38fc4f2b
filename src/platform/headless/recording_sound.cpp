/*
 * Keeps two records of each start: a name in a log that empties when taken, and an entry in the
 * playing list that lasts until its channel is stopped, everything is stopped or, for music, the
 * next piece starts.
 */
#include "platform/headless/recording_sound.h"

#include <utility>

namespace platform {

std::vector<std::string> RecordingSound::takeStarted() { return std::exchange(started_, {}); }

Channel RecordingSound::playEffect(std::string_view name, double volume) { return start(name, 1, volume, false); }

Channel RecordingSound::playMusic(std::string_view name, int times, double volume) {
  std::erase_if(playing_, [](const Play& play) { return play.music; });
  return start(name, times, volume, true);
}

void RecordingSound::setVolume(Channel channel, double volume) {
  for (Play& play : playing_) {
    if (play.channel == channel) play.volume = volume;
  }
}

void RecordingSound::stop(Channel channel) {
  std::erase_if(playing_, [&](const Play& play) { return play.channel == channel; });
}

Channel RecordingSound::start(std::string_view name, int times, double volume, bool music) {
  started_.emplace_back(name);
  // Counting up before use makes the first channel 1, so Channel::none, which is 0, never names a
  // play.
  playing_.push_back({Channel{++channels_given_}, std::string(name), times, volume, music});
  return playing_.back().channel;
}

}  // namespace platform
