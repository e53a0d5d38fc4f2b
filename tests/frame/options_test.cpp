// The language, the mutes and the two options panels.

#include "frame/frame_fixture.h"
#include "frame/game_host.h"

namespace frame {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The two helpers read what the app under test shows and plays, and a test can call them at any
// step between boots.
struct Options : FrameTest {
  // Needs a game on the stage, so a test calls enter() first.
  GameHost& host() { return *clip("game_mc").controller<GameHost>(); }

  // Keeps the order of playing(), which the tests compare too.
  std::vector<std::pair<std::string, double>> volumes() {
    std::vector<std::pair<std::string, double>> all;
    for (const auto& play : world->sound.playing()) all.emplace_back(play.name, play.volume);
    return all;
  }
};

// Any stored string here wins over the system. Null falls back to the system's language, where
// ja_JP.UTF-8 counts as ja and zh-CN or nothing as en. The number 12 does not fall back: with a
// Japanese system it still gives en.
TEST_F(Options, TheStoredLanguageHoldsOverTheSystems) {
  const std::tuple<json, const char*, const char*> cases[] = {{nullptr, "ja_JP.UTF-8", "ja"},
                                                              {nullptr, "zh-CN", "en"},
                                                              {nullptr, "", "en"},
                                                              {"ja", "en", "ja"},
                                                              {"en", "ja", "en"},
                                                              {12, "ja", "en"}};
  for (const auto& [stored, system, language] : cases) {
    store.written["language_code"] = stored;
    device.language = system;
    boot();
    EXPECT_TRUE(speaks(language)) << stored << " " << system;
    // Booting must not tidy the record, not even the unusable 12.
    EXPECT_EQ(store.data()["language_code"], stored);
  }
}

TEST_F(Options, EverySwitchOfLanguageShowsAtOnceAndSurvivesARestart) {
  device.screen = {720, 1280};
  boot();
  tap("open_btn");
  tap("lang_en_btn");
  EXPECT_THAT(sounds(), ElementsAre("se_btn_click01")) << "only the opening";
  tap("lang_ja_btn");
  EXPECT_TRUE(speaks("ja"));
  EXPECT_EQ(clip("lang_ja_btn").label(), "on");
  EXPECT_EQ(clip("lang_en_btn").frame(), 1);

  // This boot has only the store to learn the choice from.
  boot();
  enter(2);
  tap("open_btn");
  EXPECT_TRUE(speaks("ja"));
  tap("lang_en_btn");
  EXPECT_TRUE(speaks("en"));
  EXPECT_EQ(store.written["language_code"], "en");
  tap("option_mc.option_mc.close_btn");
  // Unlike the lang buttons, this one button switches to the other language, here from en back to
  // ja.
  tap("language_btn");
  EXPECT_TRUE(speaks("ja"));
  EXPECT_EQ(store.written["language_code"], "ja");
}

TEST_F(Options, MutesActThroughTheVolumesAndSurviveARestart) {
  boot();
  enter(1);
  tap("open_btn");
  world->sound.stopAll();
  host().musicPlaySet();
  // The bell is played twice but listed once, behind the coin: playing a name again replaces its
  // earlier play.
  for (const char* effect : {"se_bell01", "se_coin01", "se_bell01"}) host().soundPlaySet(effect);
  EXPECT_THAT(volumes(), ElementsAre(Pair("bgm_play01", 0.8), Pair("se_coin01", 0.8), Pair("se_bell01", 0.8)));

  tap("music_btn");
  tap("sound_btn");
  host().soundPlaySet("se_bell01");
  // Muted music runs on at volume 0, so that it can come back, while the coin that was already
  // sounding is gone. An effect played under the mute still starts, at 0.
  EXPECT_THAT(volumes(), ElementsAre(Pair("bgm_play01", 0), Pair("se_bell01", 0)));

  store.failing = true;  // The choice holds for this run all the same.
  tap("music_btn");
  tap("sound_btn");
  host().soundPlaySet("se_coin01");
  // The bell keeps the 0 it started with; only the music is raised again.
  EXPECT_THAT(volumes(), ElementsAre(Pair("bgm_play01", 0.8), Pair("se_bell01", 0), Pair("se_coin01", 0.8)));
  EXPECT_FALSE(clip("music_btn.mute_mc").visible());

  // The unmuting could not be written, so this boot finds the mutes of the last good write.
  boot();
  tap("open_btn");
  EXPECT_THAT(volumes(), ElementsAre(Pair("se_btn_click01", 0)));
  EXPECT_TRUE(clip("music_btn.mute_mc").visible());
  EXPECT_TRUE(clip("sound_btn.mute_mc").visible());
}

TEST_F(Options, ThePageButtonOpensTheGamesPageOrTheSeries) {
  boot();
  tap("open_btn");
  tap("bbs_btn");
  EXPECT_EQ(clip("bbs_btn").label(), "none");
  EXPECT_THAT(world->links.opened, IsEmpty());

  settings.pages_host = "https://pages.example";
  boot();
  enter(4);
  for (const char* button : {"open_btn", "bbs_btn", "back_btn"}) tap(button);
  EXPECT_THAT(sounds(), ElementsAre("se_btn_click01", "se_btn_cancel")) << "at the title, back only folds the panel";
  tap("home_btn");
  // Taps reach no button during the way home, so the list has to be at rest first.
  settle();
  tap("open_btn");
  tap("bbs_btn");
  // The first link comes from inside game 4, the second from the list.
  EXPECT_THAT(world->links.opened,
              ElementsAre("https://pages.example/?p=EscapeVantobri", "https://pages.example/?p=Tartuvo"));
}

}  // namespace
}  // namespace frame
