/*
 * Plays effects on SDL_mixer's numbered voices, with one streamed piece of music beside them. The
 * constructor opens the device and starts a worker that decodes the effects; playing anything
 * waits for that worker first. Callers hold Channel numbers drawn from one counter, and voices_
 * remembers which number each voice played last. A number whose voice has since been taken over
 * therefore matches nothing, and a late stop or volume change cannot hit the newer sound.
 */
#include "platform/desktop/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;

// Full volume is 128 in SDL_mixer, so 0.5 becomes 64.
int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// The sound library under SDL writes its complaints to the terminal, eight lines of them where there is no sound card.
/// A program that merely finds no device has nothing to complain of, so they are dropped, and the constructor says it
/// once in words of its own.
void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

bool openDevice() {
  // Set before SDL opens the audio, since it is the search for a device that brings the
  // complaints.
  snd_lib_error_set_handler(&ignoreComplaint);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  return Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
}

}  // namespace

struct MixerSound::Effects {
  explicit Effects(const std::filesystem::path& folder) {
    std::error_code no_folder;
    // With the error code, a folder that cannot be opened gives an empty loop, and so no effects,
    // instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, no_folder)) {
      const std::string name = file.path().stem();
      if (!name.starts_with("se_")) continue;
      if (Mix_Chunk* chunk = Mix_LoadWAV(file.path().c_str())) chunks.try_emplace(name, chunk, Mix_FreeChunk);
    }
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>, std::less<>> chunks;
};

struct MixerSound::Music {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
  Channel channel;
};

MixerSound::MixerSound(std::filesystem::path folder) : folder_(std::move(folder)), open_(openDevice()) {
  if (!open_) {
    std::fputs("tartuvo: no sound device was found, so the game is silent\n", stderr);
    return;
  }
  Mix_AllocateChannels(kVoices);
  effects_ = std::async(std::launch::async, [this] { return std::make_unique<Effects>(folder_); });
}

MixerSound::~MixerSound() {
  if (open_) {
    // The worker reads folder_ and uses the mixer, so it must end first; then music and chunks are
    // freed while the device is still open.
    effects_.wait();
    stopAll();
    effects_ = {};
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Channel MixerSound::playEffect(std::string_view name, double volume) {
  if (!open_) return Channel::none;
  const auto& chunks = effects_.get()->chunks;
  const auto chunk = chunks.find(name);
  const int voice = Mix_GroupAvailable(-1);
  if (chunk == chunks.end() || voice < 0) return Channel::none;
  // A voice keeps the volume of its last sound, so it is set anew before each effect.
  Mix_Volume(voice, mixerVolume(volume));
  if (Mix_PlayChannel(voice, chunk->second.get(), 0) < 0) return Channel::none;
  return voices_[voice] = newChannel();
}

Channel MixerSound::playMusic(std::string_view name, int times, double volume) {
  if (!open_) return Channel::none;
  effects_.wait();  // The mixer's decoders are not made to be opened from two threads.
  // Freeing a stream also halts it, so the old music ends even if the new one cannot be loaded.
  music_.reset();
  Mix_Music* stream = Mix_LoadMUS((folder_ / name).concat(".ogg").c_str());
  if (!stream) return Channel::none;
  music_ = std::make_unique<Music>(Music{{stream, Mix_FreeMusic}, newChannel()});
  Mix_VolumeMusic(mixerVolume(volume));
  return Mix_PlayMusic(stream, times) == 0 ? music_->channel : Channel::none;
}

void MixerSound::setVolume(Channel channel, double volume) {
  if (music_ && music_->channel == channel) Mix_VolumeMusic(mixerVolume(volume));
  if (const int voice = voiceOf(channel); voice < kVoices) Mix_Volume(voice, mixerVolume(volume));
}

void MixerSound::stop(Channel channel) {
  if (music_ && music_->channel == channel) music_.reset();
  if (const int voice = voiceOf(channel); voice < kVoices) Mix_HaltChannel(voice);
}

void MixerSound::stopAll() {
  if (!open_) return;
  music_.reset();
  Mix_HaltChannel(-1);
}

int MixerSound::voiceOf(Channel channel) const {
  if (channel == Channel::none) return kVoices;
  // A miss yields the end of the array, which is kVoices, the value that callers test for.
  return static_cast<int>(std::ranges::find(voices_, channel) - voices_.begin());
}

}  // namespace platform
