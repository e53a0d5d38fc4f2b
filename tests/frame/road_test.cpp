// From boot to the list, into a game and home again, with no server.

#include "frame/frame_fixture.h"
#include "frame/game_host.h"
#include "stage/draw_list.h"

namespace frame {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Play = platform::RecordingSound::Play;

struct Road : FrameTest {
  GameHost& host() { return *clip("game_mc").controller<GameHost>(); }

  // Ends in the first room of game 1. Each button starts a transition that swallows taps, hence
  // the settling after each.
  void playFirstGame() {
    boot();
    enter(1);
    for (const char* button : {"new_btn", "start_btn"}) {
      tap(button);
      settle();
    }
  }

  /// The labels that a clip goes through until all is at rest.
  std::vector<std::string> labelsOf(std::string_view name) {
    std::vector<std::string> labels;
    // Looks before each tick, so the label at the moment of the call counts. The clip may be
    // missing for a while, and a label that lasts many ticks is noted once.
    for (;; tick()) {
      const stage::Clip* found = find(name);
      if (found && (labels.empty() || labels.back() != found->label())) labels.emplace_back(found->label());
      // Tested after the look, so the label at rest is in the list as well.
      if (!app->stage().underWay()) return labels;
    }
  }

  /// A digit for each game: 1 where its shop is shown as open.
  std::string openShops() {
    std::string marks;
    for (char n = '1'; n <= '6'; ++n)
      marks += clip(std::string("menu") + n + "_mc.room_btn.closed_mc").visible() ? '0' : '1';
    return marks;
  }
};

TEST_F(Road, GoesThroughItsLabelsToAGameAndBack) {
  // Not boot(), which would already have run past load_data.
  launch();
  EXPECT_THAT(labelsOf("content_mc"), ElementsAre("load_data", "in_title", "title"));
  EXPECT_FALSE(app->needsTicks());

  tap("menu5_mc.room_btn");
  EXPECT_THAT(labelsOf("content_mc"), ElementsAre("out_title", "in_play", "play"));
  EXPECT_EQ(clip("play_mc").frame(), 5);
  // Entering gives the game an empty record in memory, but nothing is written until something
  // changes.
  EXPECT_EQ(store.data(), json({{"room5", json::object()}}));
  EXPECT_EQ(store.written, json::object());

  tap("home_btn");
  EXPECT_THAT(labelsOf("content_mc"), ElementsAre("out_play", "back_title", "title"));
  EXPECT_THAT(sounds(), ElementsAre("se_carriage", "se_carriage"));
  EXPECT_FALSE(find("game_mc"));
}

TEST_F(Road, AGamesTitleForeseesTheRoomThatItsStartShows) {
  boot();
  enter(1);
  // Must be taken while the title still shows, before the taps below lead on to the room.
  const std::vector<int> ahead = stage::DrawList::foresee(app->stage());
  for (const char* button : {"new_btn", "start_btn"}) {
    tap(button);
    settle();
  }
  std::vector<int> unforeseen;
  stage::DrawList(app->stage()).forEach([&](const stage::Sprite& sprite) {
    // Only numbers from 0 up are compared with the foreseen pictures.
    if (sprite.picture >= 0 && std::ranges::count(ahead, sprite.picture) == 0) unforeseen.push_back(sprite.picture);
  });
  EXPECT_THAT(unforeseen, IsEmpty());
}

TEST_F(Road, ReachesEveryTitleInBothLanguagesOnEveryScreen) {
  // The pairs sit on both sides of a change of layout. Scaled to a width of 720, 910x1600 is about
  // 1265.9 high and still full, while 911x1600 is about 1264.5 and smart_info. Likewise a height
  // of 1167 keeps info_only and 1166 loses the header.
  const std::pair<platform::ScreenSize, std::string> screens[] = {{{1080, 2400}, "full"},
                                                                  {{910, 1600}, "full"},
                                                                  {{911, 1600}, "smart_info"},
                                                                  {{720, 1180}, "smart_info"},
                                                                  {{720, 1167}, "info_only"},
                                                                  {{720, 1166}, ""},
                                                                  {{768, 1024}, ""}};
  for (const auto& [screen, layout] : screens) {
    for (const char* language : {"en", "ja"}) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << language);
      device = {screen, language};
      boot();
      // A hidden header may still carry a label, so it is compared as the empty string.
      EXPECT_EQ(clip("header_mc").visible() ? clip("header_mc").label() : "", layout);
      for (int game = 1; game <= 6; ++game) {
        EXPECT_TRUE(speaks(language));
        enter(game);
        EXPECT_EQ(host().save_room_name(), "room" + std::to_string(game));
        EXPECT_TRUE(speaks(language));
        tap("home_btn");
        settle();
      }
      EXPECT_EQ(place(), "title");
    }
  }
}

TEST_F(Road, TheListShowsTheStoredClearMarks) {
  // Only an entry that is exactly 1 counts, and an empty entry keeps its place: "x,2,,1.5,0,1"
  // marks the sixth game alone. Missing entries count as 0, a seventh is dropped, and a value that
  // is no string clears no game.
  const std::pair<json, std::string> cases[] = {{nullptr, "000000"},         {"1,0,1", "101000"},
                                                {"x,2,,1.5,0,1", "000101"},  {"1,1,1,1,1,0", "111110"},
                                                {"1,1,1,1,1,1,1", "111111"}, {{{"a", 1}}, "000000"}};
  for (const auto& [stored, shops] : cases) {
    store.written["clear_data_array"] = stored;
    boot();
    EXPECT_EQ(openShops(), shops);
    // new_mc hangs on the sixth game alone, the marker's comp on all six.
    EXPECT_EQ(clip("list_mc")["new_mc"].visible(), shops.back() == '0') << shops;
    EXPECT_EQ(clip("marker_mc").label() == "comp", shops == "111111") << shops;
  }
}

TEST_F(Road, TheEndingMarksTheGameClearedAndLeadsHomeInSilence) {
  store.written = {{"clear_data_array", "0,0,1"}, {"language_code", "ja"}};
  playFirstGame();
  host().musicStopSet();
  host().musicEndingPlaySet();
  // Showing this label is what stores the mark. "0,0,1" gains its first entry, keeps its third and
  // is filled up to six.
  clip("all_rooms_mc").show("ending");
  EXPECT_EQ(store.written["clear_data_array"], "1,0,1,0,0,0");
  EXPECT_TRUE(speaks("ja"));
  settle();
  tap("home_btn");
  // Checked before settling, while the way home has just begun: the ending music must already be
  // gone.
  EXPECT_THAT(world->sound.playing(), ElementsAre(Field(&Play::name, "se_carriage")));
  settle();
  EXPECT_EQ(openShops(), "101000");
  // The first look could have come from memory; this one comes from the store.
  boot();
  EXPECT_EQ(openShops(), "101000");
}

TEST_F(Road, BackFromAGameSilencesItAndShowsItsTitle) {
  playFirstGame();
  tap("open_btn");
  tap("option_mc.back_btn");
  EXPECT_EQ(clip("game_mc").label(), "title");
  EXPECT_THAT(world->sound.playing(), ElementsAre(Field(&Play::name, "se_door_close")));
  // Coming back from the background restarts the game music if it is still wanted, so silence here
  // shows that going back has really dropped it.
  app->deactivate();
  app->activate();
  EXPECT_THAT(world->sound.playing(), IsEmpty());
}

TEST_F(Road, WithoutASaveOnlyANewGameStartsAndItAsksNothing) {
  // Neither a missing record, an empty one, a false load_flag nor a bare number counts as a save.
  for (const json& record : {json(), json::object(), json({{"load_flag", false}}), json(7)}) {
    store.written["room2"] = record;
    boot();
    enter(2);
    EXPECT_TRUE(store.data()["room2"].is_object());
    EXPECT_EQ(clip("load_btn").label(), "none");
    // Tapped all the same: the single sound expected below shows that it does nothing.
    tap("load_btn");
    tap("new_btn");
    EXPECT_THAT(sounds(), ElementsAre("se_start_new"));
    EXPECT_THAT(labelsOf("game_mc"), ElementsAre("out_title", "in_play", "play"));
    EXPECT_FALSE(host().load_start_flag());
  }
}

TEST_F(Road, WithASaveItContinuesOrAsksBeforeStartingOver) {
  const json save = {{"load_flag", true}};
  store.written["room1"] = save;
  boot();
  enter(1);
  // Both ways of refusing must leave the title as it was, so the second round can repeat the
  // first. It expects the same two sounds, not four, as sounds() gives only what is new.
  for (const char* refusal : {"no_btn", "alert_mc.close_btn"}) {
    tap("new_btn");
    tap(refusal);
    EXPECT_THAT(sounds(), ElementsAre("se_btn_click01", "se_btn_cancel"));
    EXPECT_EQ(clip("title_mc.alert_mc").label(), "none");
  }
  tap("load_btn");
  EXPECT_THAT(sounds(), ElementsAre("se_start_load"));
  // Continuing has transitions of its own and joins the new game's path only at play.
  EXPECT_THAT(labelsOf("game_mc"), ElementsAre("out_title_load", "in_play_load", "play"));
  EXPECT_TRUE(host().load_start_flag());

  boot();
  enter(1);
  tap("new_btn");
  tap("yes_btn");
  EXPECT_THAT(sounds(), ElementsAre("se_btn_click01", "se_start_new"));
  settle();
  EXPECT_FALSE(host().load_start_flag());
  // Starting over does not touch the old save by itself.
  EXPECT_EQ(store.data()["room1"], save);
}

TEST_F(Road, TheHowToPagesTurnInARingAndReopenAtTheFirst) {
  device.language = "ja";
  boot();
  enter(1);
  const auto after = [&](const char* button) {
    tap(button);
    EXPECT_TRUE(speaks("ja"));
    return std::string(clip("info_mc").parent()->label());
  };
  // A braced list is evaluated from left to right, so the taps happen in the order written. The
  // outer parentheses keep the commas from splitting the macro's argument.
  EXPECT_THAT((std::vector{after("howto_btn"), after("prev_btn"), after("next_btn"), after("next_btn")}),
              ElementsAre("p1", "p4", "p1", "p2"));
  // Closed at p2, so that reopening at p1 means something.
  tap("alert_mc.close_btn");
  EXPECT_EQ(after("howto_btn"), "p1");
}

TEST_F(Road, NoTapPassesThroughADialogOrATransition) {
  store.written["room1"] = {{"load_flag", true}};
  // Probes the screen every 30 points. With a cover named, each point must hit something inside
  // that clip; with nullptr, it must hit something that is no button. A point that hits nothing
  // fails in both cases, since the tap would have no taker.
  const auto expect_covered = [&](const char* cover) {
    stage::Stage& stage = app->stage();
    for (float y = 10; y < 1120; y += 30) {
      for (float x = 10; x < 720; x += 30) {
        const stage::Clip* target = stage.targetAt({x, y});
        ASSERT_TRUE(target && (cover ? clip(cover).holds(*target) : !target->buttonMode())) << x << "," << y;
      }
    }
  };
  boot();
  tap("open_btn");
  expect_covered("list_mc.option_mc");
  tap("list_mc.option_mc.close_btn");
  enter(1);
  for (const auto& [button, cover] : {std::pair{"howto_btn", "title_mc.alert_mc"},
                                      {"new_btn", "title_mc.alert_mc"},
                                      {"open_btn", "title_mc.option_mc"}}) {
    tap(button);
    expect_covered(cover);
    tap("close_btn");
  }
  tap("home_btn");
  expect_covered(nullptr);
  settle();
  // From here the transitions are probed at every tick, not just at their start.
  tap("menu1_mc.room_btn");
  while (place() != "play") expect_covered(nullptr), tick();
  tap("load_btn");
  while (clip("game_mc").label() != "play") expect_covered(nullptr), tick();
}

TEST_F(Road, TheBackgroundStopsEverythingAndOnlyTheGameMusicComesBack) {
  boot();
  enter(4);
  host().musicPlaySet();
  tap("new_btn");
  app->deactivate();
  EXPECT_THAT(world->sound.playing(), IsEmpty());
  // A hundred ticks in the background must not move the transition on.
  tick(100);
  EXPECT_EQ(clip("game_mc").label(), "out_title");
  app->activate();
  EXPECT_THAT(world->sound.playing(), ElementsAre(testing::FieldsAre(testing::_, "bgm_play04", 9999, 0.8, true)));

  host().musicStopSet();
  host().musicEndingPlaySet();
  EXPECT_THAT(world->sound.playing(), ElementsAre(testing::FieldsAre(testing::_, "bgm_ending04", 1, 0.8, true)));
  app->deactivate();
  app->activate();
  // The ending music is not resumed, though it was playing when the app left.
  EXPECT_THAT(world->sound.playing(), IsEmpty());
}

TEST_F(Road, ANewDayReloadsOnceTheGameIsLeft) {
  boot();
  // Gives the place right after the return, before any tick could lead on.
  const auto place_on_return = [&] {
    app->deactivate();
    app->activate();
    return place();
  };
  EXPECT_EQ(place_on_return(), "title");
  enter(1);
  // Advanced inside the game, where the new day has to wait.
  world->clock.advance(std::chrono::hours(13));
  EXPECT_EQ(place_on_return(), "play");
  tap("home_btn");
  // The way home is still running here, and that already counts as having left the game.
  EXPECT_EQ(place_on_return(), "load_data");
  settle();
  // The reload has used up the new day, so a further return stays on the list.
  EXPECT_EQ(place_on_return(), "title");
}

}  // namespace
}  // namespace frame
