// What really comes out of the mixer, captured with SDL's disk audio driver.

#include <chrono>
#include <thread>

#include "frame/frame_fixture.h"
#include "frame/game_host.h"
#include "outside/scratch_folder.h"
#include "platform/desktop/mixer_sound.h"

namespace frame {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr std::size_t kSecond = 2 * 44100;
const std::filesystem::path kSoundFolder = std::filesystem::path(TARTUVO_PACKAGE_DIR) / "sound";

bool silent(const Samples& samples) {
  return std::ranges::all_of(samples, [](int sample) { return sample == 0; });
}

/// The real mixer, writing to a file much faster than it would play. Time here is counted in samples written.
class Capture {
 public:
  Capture() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    mixer.emplace(kSoundFolder);
  }

  /// Waits until the mixer has written `count` samples more, and returns all that it wrote since the last call.
  Samples listen(std::size_t count) {
    const std::size_t end = written() + count;
    while (written() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Samples samples(end - heard_);
    std::ifstream(file_).seekg(2 * heard_).read(reinterpret_cast<char*>(samples.data()), 2 * samples.size());
    heard_ = end;
    return samples;
  }

  /// Passes over what was mixed before now, some of which is still on its way to the file.
  void skip() { listen(kSecond / 5); }

 private:
  std::size_t written() const { return file_size(file_) / 2; }

  outside::ScratchFolder folder_;
  std::filesystem::path file_ = folder_ / "audio.raw";
  std::size_t heard_ = 0;

 public:
  std::optional<platform::MixerSound> mixer;
};

TEST(Mixer, PlaysEveryName) {
  std::istringstream effects(
      "btn_cancel btn_click01 door_close door_open start_load start_new item_get item_view zoom_in auto_door balloon "
      "bell01 book01 button01 carriage coin01 cooking_finish cooking_move cooking_sauce cooking_whip crane01 crane02 "
      "door01 drink01 fridge_close fridge_open gacha handle01 input_clear input_key juice_open lock01 object01 open01 "
      "open02 paper01 printer register_input register_open register_start scan scratch shutter slide01 spray01 "
      "unlock01 unlock02 water01 wipe01 write");
  Capture capture;
  int heard = 0;
  const auto expect_heard = [&](platform::Channel channel, const std::string& name) {
    EXPECT_FALSE(silent(capture.listen(kSecond / 2))) << name;
    capture.mixer->stop(channel);
    capture.skip();
    EXPECT_TRUE(silent(capture.listen(kSecond / 20))) << name << " once stopped";
    ++heard;
  };
  for (std::string name; effects >> name;) expect_heard(capture.mixer->playEffect("se_" + name, 1), name);
  for (char game = '1'; game <= '6'; ++game) {
    for (const std::string kind : {"bgm_play0", "bgm_ending0"}) {
      expect_heard(capture.mixer->playMusic(kind + game, 1, 1), kind + game);
    }
  }
  EXPECT_EQ(heard, 62);
}

TEST(Mixer, WithoutADeviceIsSilent) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  platform::MixerSound mixer(kSoundFolder);
  EXPECT_EQ(mixer.playEffect("se_bell01", 1), platform::Channel::none);
  EXPECT_EQ(mixer.playMusic("bgm_play01", 1, 1), platform::Channel::none);
  mixer.setVolume(platform::Channel::none, 0);
  mixer.stopAll();
}

struct AppOutput : FrameTest {
  ~AppOutput() override { app.reset(); }

  /// Starts the first game's music in silence, and returns it from its first sound until that is a second old.
  Samples startMusic() {
    capture.mixer->stopAll();
    capture.skip();
    clip("game_mc").controller<GameHost>()->musicPlaySet();
    Samples samples = capture.listen(kSecond);
    samples.erase(samples.begin(), std::ranges::find_if(samples, std::identity()));
    return samples;
  }

  void listenOn(Samples& samples, std::size_t count) {
    std::ranges::copy(capture.listen(count), std::back_inserter(samples));
  }

  Capture capture;
};

TEST_F(AppOutput, IsMusicWithAnEffectOverItAndSilenceUnderTheMutes) {
  sound_device = &*capture.mixer;
  boot();
  enter(1);

  Samples with_effect = startMusic();
  tap("open_btn");
  listenOn(with_effect, 2 * kSecond);
  Samples alone = startMusic();
  listenOn(alone, with_effect.size());

  // Take the music away, and the click alone is left: silence, a sound, and silence again.
  Samples effect;
  std::ranges::transform(with_effect, alone, std::back_inserter(effect), std::minus());
  ASSERT_GT(effect.size(), 2 * kSecond);
  EXPECT_FALSE(silent({alone.begin(), alone.begin() + kSecond / 2}));
  EXPECT_TRUE(silent({effect.begin(), effect.begin() + kSecond / 2}));
  EXPECT_GT(std::ranges::max(effect), 1000);
  EXPECT_TRUE(silent({effect.end() - kSecond / 2, effect.end()}));

  tap("music_btn");
  tap("sound_btn");
  capture.skip();
  tap("lang_ja_btn");
  EXPECT_TRUE(silent(capture.listen(kSecond)));
  tap("music_btn");
  EXPECT_FALSE(silent(capture.listen(kSecond)));
}

}  // namespace
}  // namespace frame
