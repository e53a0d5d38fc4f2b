/*
 * Lets a random player loose in each game, from a random point of its walkthrough, and expects no
 * exception on the way. The test plays bout after bout, each with the next seed, until enough
 * events have passed. The fixture's counts run on across the bouts of one game.
 */
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "faults/run_size.h"

namespace {

using Commands = std::vector<std::string>;

constexpr long kEventsPerBout = 400;
constexpr int kEventsPerPicture = 1000;

/// A game's walkthrough as single taps, each followed by "settle".
Commands walkthroughOf(int game) {
  std::ifstream file(TARTUVO_SOURCE_DIR "/tests/walkthroughs/game" + std::to_string(game) + ".txt");
  Commands commands;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word) || word == "expect") continue;
    // Other commands are kept whole, with no "settle" added.
    if (word != "do") {
      commands.push_back(line);
      continue;
    }
    while (words >> word) {
      // "do door*2 key" gives two taps on door and one on key, each with its "settle".
      const std::size_t star = word.find('*');
      for (int times = star == word.npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times) {
        commands.insert(commands.end(), {"tap " + word.substr(0, star), "settle"});
      }
    }
  }
  return commands;
}

class RandomPlay : public testing::TestWithParam<int> {
 protected:
  /// Follows the walkthrough to a random point, which may be in mid-animation, and lets the monkey loose there.
  void bout(unsigned seed) {
    std::mt19937 random(seed);
    const auto flaky_server = [&](const std::string& url) {
      // One reply in five has no body, and the second value is from 1 to 30.
      return outside::CannedHttp::Reply{random() % 5 == 0 ? std::nullopt : monkey::usualReply(url).body,
                                        1 + int(random() % 30)};
    };
    monkey::Player player(nlohmann::json::object(), seed % 3 == 0 ? flaky_server : outside::CannedHttp::Server());
    // One bout in twelve is sure to start at the beginning. The walkthrough must not be empty
    // here, which the test asserts first.
    const std::size_t start = random() % 12 == 0 ? 0 : random() % walkthrough.size();
    for (std::size_t i = 0; i < start; ++i) player.run(walkthrough[i]);

    monkey::Monkey monkey(player, seed);
    // Set only after the walkthrough's commands have run, so those are not counted.
    monkey.after_event = [&] {
      stage::Stage& stage = player.app().stage();
      in_animations += stage.underWay();
      if (++events % kEventsPerPicture == 0) canvas.draw(stage);
      if (events % 5 == 0) noteControllers(stage);
    };
    monkey.play(kEventsPerBout);
    player.findWayHome();
  }

  void noteControllers(const stage::Stage& stage) {
    stage.root().visit([this](stage::Clip& clip) {
      // The set keeps views, so the clip definitions must outlive the player of each bout.
      if (!clip.def().symbol.empty()) controllers.insert(clip.def().symbol);
    });
  }

  const Commands walkthrough = walkthroughOf(GetParam());
  stage::Canvas canvas{monkey::package(), monkey::Player::kScreen.width, monkey::Player::kScreen.height};
  long events = 0;
  long in_animations = 0;
  std::set<std::string_view> controllers;
};

TEST_P(RandomPlay, MeetsNoErrorAndAlwaysHasAWayOn) {
  ASSERT_FALSE(walkthrough.empty());
  const long goal = numberFromEnvironment("TARTUVO_EVENTS", 5000);
  unsigned seed = firstSeed();
  // The seed in the message, given as TARTUVO_SEED, makes the failed bout the first one.
  for (; events < goal; ++seed) EXPECT_NO_THROW(bout(seed)) << "TARTUVO_SEED=" << seed;
  std::cout << "Game " << GetParam() << ": " << events << " events in " << seed - firstSeed() << " bouts, "
            << in_animations << " of them in animations, among " << controllers.size() << " kinds of controller\n";
}

// The range leaves out its end, so the games are 1 to 6.
INSTANTIATE_TEST_SUITE_P(EveryGame, RandomPlay, testing::Range(1, 7),
                         [](const auto& each) { return "Game" + std::to_string(each.param); });

}  // namespace
