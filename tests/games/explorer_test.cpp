/*
 * Runs the explorer over the games in kGames and turns every fault it reports into a test failure.
 * The suite's parameter is an index into that table, not a game number; the test's name is then
 * built from the game number in the row. The last test works the other way round: it damages a
 * copy of the package, explores game 1 in it and expects the damage to show in the printed faults.
 */
#include "explore/explorer.h"

#include <gmock/gmock.h>

#include "games/driven_game.h"
#include "outside/scratch_folder.h"

namespace {

using explore::Rules;
using stage::ClipDef;
using stage::Layer;

// The first row has to stay game 1, because faultsWith explores kGames[0]. Rows added at the end
// join the suite by themselves, since its range follows the array's size.
const Rules kGames[] = {
    {.game = 1},
    {.game = 2, .counted = {"ice_scoop_array"}, .left_early = {"showcase", "window", "terrace"}},
    {.game = 3, .given_back = {"juice", "tag1", "tag2", "tag3", "tag4", "tag5", "tag6"}},
    {.game = 4,
     .given_back = {"sweets"},
     .may_stay_hidden = {"card1", "card3", "card6"},
     .left_early = {"p02_coffin", "p03_right"}},
    {.game = 5, .left_early = {"p03_right"}},
    {.game = 6, .left_early = {"p02_left", "p03_passage"}},
};

using Explorer = testing::TestWithParam<int>;

TEST_P(Explorer, FindsNoFault) {
  const explore::Report report = explore::explore(gamePackage(), kGames[GetParam()]);
  std::cout << "Game " << kGames[GetParam()].game << ": " << report.states << " states, " << report.taps << " taps\n";
  // ADD_FAILURE does not end the test, so one run lists all the faults of a game.
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Explorer, testing::Range(0, int(std::size(kGames))),
                         [](const auto& each) { return "Game" + std::to_string(kGames[each.param].game); });

/// The faults of game 1 once the layers of its buttons of that name have been changed.
std::string faultsWith(const std::string& button, const std::function<void(Layer&, ClipDef&)>& change) {
  stage::PackageContents contents{.clips = gamePackage().clips(), .pictures = gamePackage().pictures()};
  for (ClipDef& clip : contents.clips) {
    for (Layer& layer : clip.layers) {
      // The change runs once for each matching layer, while the definition is shared by its
      // layers: a button placed twice would be shifted by 900 twice. It must not add or remove
      // clips, as both loops hold references into them.
      if (layer.kind == Layer::Kind::clip && contents.clips[layer.index].name == button)
        change(layer, contents.clips[layer.index]);
    }
  }
  const outside::ScratchFolder folder;
  stage::Package::write(folder.path() / "changed.pak", std::move(contents));
  return testing::PrintToString(explore::explore(stage::Package(folder.path() / "changed.pak"), kGames[0]).faults);
}

TEST(ExplorerOnABrokenGame, ReportsTheFault) {
  using testing::AllOf;
  using testing::HasSubstr;
  const auto on_every_frame = [](Layer& layer, ClipDef&) { layer.frames.clear(); };

  EXPECT_THAT(faultsWith("lemon_btn", on_every_frame),
              AllOf(HasSubstr("lemon is handed out twice"), HasSubstr("kitchen cold_btn lemon_btn")));
  // Moving one button costs two faults, its own and that of the ending, which cannot be had
  // without it.
  EXPECT_THAT(faultsWith("plate_btn", [](Layer&, ClipDef& button) { button.origin.x += 900; }),
              AllOf(HasSubstr("plate_btn can never be reached"), HasSubstr("the ending cannot be reached")));
  EXPECT_THAT(faultsWith("sink_btn", [](Layer&, ClipDef& button) { button.layers.at(0).rect.width = 60; }),
              HasSubstr("sink_btn has a hit area of only 60"));
  EXPECT_THAT(faultsWith("tea_mc", [](Layer&, ClipDef& clip) { clip.labels.clear(); }), HasSubstr("has no label"));
}

}  // namespace
