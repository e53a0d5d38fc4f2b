/*
 * Sends pointer positions, presses and releases to a stage and checks which clip they reach and
 * which events follow. Targets are asked for directly, while events are written to the fixture's
 * log with both the clip hit and the clip that heard them, so that their rise through the parents
 * can be seen.
 */
#include "stage/drawn_stage.h"

namespace {

using stage::Clip;
using stage::Pointer;
using testing::ElementsAre;

class PointerOnStage : public DrawnStage {
 protected:
  std::string targetAt(float x, float y) {
    const Clip* target = stage->targetAt({x, y});
    return target != nullptr ? target->name() : "nothing";
  }

  void listen(Clip& clip) {
    const std::pair<Pointer, std::string> types[] = {{Pointer::press, "press"},
                                                     {Pointer::release, "release"},
                                                     {Pointer::click, "click"},
                                                     {Pointer::roll_out, "out"}};
    for (const auto& [type, name] : types) {
      // `this` marks whose listener it is: listening twice on the same clip still logs an event
      // once. The name is copied into the handler because the table ends with this call.
      clip.on(type, this, [this, name = name](const stage::PointerEvent& event) {
        log.push_back(name + " " + event.target.name() + " at " + event.current.name());
      });
    }
  }

  Clip& root = start(R"(
    <g id="root" c:name="root">
      <circle c:name="disc" cx="20" cy="20" r="20"/>
      <rect c:name="area" c:hit="only" x="50" width="20" height="20"/>
      <rect c:hit="none" x="50" width="50" height="20"/>
      <g c:name="masked" c:mask="0 50 20 20"><rect c:name="wide" y="50" width="45" height="20"/></g>
      <g c:name="key_btn" c:button="true" c:frames="up down"><rect c:name="face" x="50" y="50" width="40" height="40"/></g>
    </g>)");
};

TEST_F(PointerOnStage, HitsFollowTheDrawnShapeOrTheDeclaredArea) {
  EXPECT_EQ(targetAt(20, 20), "disc");
  // Inside the circle's bounding square, but about 25 from its centre, with a radius of 20.
  EXPECT_EQ(targetAt(2, 2), "nothing");
  EXPECT_EQ(targetAt(60, 10), "area");
  EXPECT_EQ(targetAt(80, 10), "nothing");
  EXPECT_EQ(targetAt(10, 60), "wide");
  // On the rectangle, which reaches to 45, but outside the mask, which ends at 20.
  EXPECT_EQ(targetAt(30, 60), "nothing");
  // The button takes the hit for the named face inside it.
  EXPECT_EQ(targetAt(70, 70), "key_btn");

  // A clip faded to nothing can still be hit; a hidden one cannot.
  root["disc"].setAlpha(0);
  EXPECT_EQ(targetAt(20, 20), "disc");
  root["disc"].setVisible(false);
  EXPECT_EQ(targetAt(20, 20), "nothing");
}

TEST_F(PointerOnStage, ATallScreenShowsAllOfTheAreaAtItsBottom) {
  stage->setScreenSize(200, 300);
  // The width gives two pixels to a unit, so 150 units fit in the height and the 50 to spare lie
  // above: (40, 140) is 20 across and 140 / 2 - 50 = 20 down.
  EXPECT_EQ(targetAt(40, 140), "disc");
  EXPECT_EQ(stage->visibleArea(), (stage::Rect{0, -50, 100, 150}));
}

TEST_F(PointerOnStage, ATapRisesFromItsTargetAndPressesTheButton) {
  listen(root);
  listen(root);
  stage->pointerDown({70, 70});
  EXPECT_EQ(root["key_btn"].label(), "down");
  EXPECT_TRUE(stage->handCursor());
  stage->pointerUp({71, 71});
  EXPECT_EQ(root["key_btn"].label(), "up");
  EXPECT_THAT(log, ElementsAre("press key_btn at root", "release key_btn at root", "click key_btn at root"));
}

TEST_F(PointerOnStage, SlidingOffRollsOutAndClicksNothing) {
  listen(root["key_btn"]);
  listen(root["disc"]);
  stage->pointerDown({70, 70});
  stage->pointerMove({20, 20});
  EXPECT_EQ(root["key_btn"].label(), "up");
  EXPECT_FALSE(stage->handCursor());
  stage->pointerUp({20, 20});
  // The release goes to what lies under the pointer by then, and no click follows because the
  // press was elsewhere.
  EXPECT_THAT(log, ElementsAre("press key_btn at key_btn", "out key_btn at key_btn", "release disc at disc"));
}

TEST_F(PointerOnStage, APressWhoseReleaseNeverCameEndsBeforeTheNext) {
  listen(root["key_btn"]);
  stage->pointerDown({70, 70});
  stage->pointerDown({70, 70});
  EXPECT_EQ(root["key_btn"].label(), "down");
  // The second press first ends the old one with a roll-out; it makes up neither a release nor a
  // click.
  EXPECT_THAT(log, ElementsAre("press key_btn at key_btn", "out key_btn at key_btn", "press key_btn at key_btn"));
}

}  // namespace
