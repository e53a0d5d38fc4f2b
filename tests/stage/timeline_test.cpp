/*
 * Moves clips between frames by jumps, play and ticks, and checks which children live on, which
 * actions run and in what order. Actions, listeners and faults all write to one log, so most tests
 * compare a single list. The order they hold to is that a jump takes effect at once, its actions
 * wait their turn, and a clip that has left by then is passed over.
 */
#include "stage/drawn_stage.h"

namespace {

using stage::Clip;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each arrival at any of its frames.
class Announcer : public stage::Controller {
 public:
  Announcer(Clip& clip, std::vector<std::string>* log) : Controller(clip) {
    for (int frame = 1; frame <= clip.frameCount(); ++frame) {
      clip.onFrame(frame, [&clip, frame, log] { log->push_back(clip.name() + std::to_string(frame)); });
    }
  }
};

class Timeline : public DrawnStage {
 protected:
  // The body runs after `root` is initialised, so the stage has already started. That is early
  // enough because the clips with this symbol first appear on "two".
  Timeline() { registry.add<Announcer>("announcer", &log); }

  Clip& root = start(R"(
    <g id="root" c:name="root" c:frames="one two three:4 6">
      <g c:name="kept" c:on="one two" c:frames="2"/>
      <g c:name="outer" c:on="two" c:symbol="announcer" c:frames="2"><g c:name="inner" c:symbol="announcer"/></g>
      <g c:name="twin" c:on="one" c:frames="2"/><g c:name="twin" c:off="one" c:frames="2"/>
      <g c:tween="three: x=0; 6: x=40"><rect c:name="rider" c:on="three" width="10" height="10"/></g>
    </g>)");
};

TEST_F(Timeline, AChildOnBothFramesKeepsItsStateAndANamesakeDoesNot) {
  root["kept"].show(2);
  root["twin"].show(2);
  root.show("two");
  EXPECT_EQ(root["kept"].frame(), 2);
  // The two twins are different elements with one name, so the second starts on its own first
  // frame.
  EXPECT_EQ(root["twin"].frame(), 1);
  root.show("three");
  root.show("one");
  // "three" removed the clip, and coming back makes a new one.
  EXPECT_EQ(root["kept"].frame(), 1);
}

TEST_F(Timeline, AJumpRunsItsActionsParentsFirstAndOnlyOnArrival) {
  root.onFrame("two", note("root2"));
  root.show("two");
  EXPECT_THAT(takeLog(), ElementsAre("root2", "outer1", "inner1"));
  root.show("two");
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Timeline, AJumpInsideAnActionShowsAtOnceAndRunsItsActionsAfterwards) {
  root.onFrame("two", [&] {
    root["outer"].show(2);
    log.push_back("outer is at " + std::to_string(root["outer"].frame()));
  });
  root.show("two");
  // "outer1" still runs although the clip already stands on frame 2, and the action of the jump
  // inside comes last.
  EXPECT_THAT(log, ElementsAre("outer is at 2", "outer1", "inner1", "outer2"));
}

TEST_F(Timeline, AClipRemovedBeforeItsTurnRunsNothingButItsRemovalListeners) {
  root.onFrame("two", [&] {
    root["outer"].onRemoved(this, note("outer gone"));
    root["outer.inner"].onRemoved(this, note("inner gone"));
    root.show("one");
  });
  root.show("two");
  EXPECT_THAT(log, ElementsAre("outer gone", "inner gone"));
}

TEST_F(Timeline, AHandlerMayRemoveItsOwnClipAndGoOn) {
  Clip& kept = root["kept"];
  kept.onTick(this, note("replaced"));
  // The same owner listening again takes the place of its earlier listener, so "replaced" is never
  // logged.
  kept.onTick(this, [&] {
    root.show("three");
    // The clip has left by now, and asking it to move logs no fault.
    kept.show(2);
    log.push_back(kept.path() + (kept.onStage() ? " stays" : " has left"));
  });
  tick(2);
  EXPECT_THAT(log, ElementsAre("root.kept has left"));
}

TEST_F(Timeline, PlaysAFrameATickCarryingItsTweensAndStopsAtTheEnd) {
  root.playFrom("three");
  tick(1);
  EXPECT_EQ(root.label(), "three");
  // "three" stands at frame 4 and the tween ends at frame 6 with 40, so one tick on, at frame 5,
  // it is halfway.
  EXPECT_NEAR(root["rider"].stageBounds().x, 20, 0.01);
  stage->setPaused(true);
  tick(1);
  stage->setPaused(false);
  EXPECT_TRUE(stage->underWay());
  tick(5);
  EXPECT_EQ(root.frame(), 6);
  EXPECT_FALSE(stage->needsTicks());
}

TEST_F(Timeline, WhatAClipLacksIsAFaultWithItsPathAndChangesNothing) {
  root["kept"].show("nowhere");
  root.show(7);
  // What is not found can still be asked for more, and the whole chain gives one fault.
  root["absent"]["deeper"].show(2);
  EXPECT_THAT(log, ElementsAre(testing::AllOf(HasSubstr("root.kept"), HasSubstr("test.svg:4"), HasSubstr("nowhere")),
                               HasSubstr("no frame 7"), HasSubstr("absent")));
  EXPECT_EQ(root.frame(), 1);
}

}  // namespace
