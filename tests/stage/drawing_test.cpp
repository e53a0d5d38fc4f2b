/*
 * Bakes short SVG scenes, draws them to canvases in memory and judges the pixels, and also looks
 * below the canvas at the picture cache, the package file and the draw list. Three fixtures each
 * start their own scene while they are being constructed, so a test begins with a running stage on
 * its first frame. Most checks compare two ways to the same picture: redrawn in part against drawn
 * afresh, or flattened against not. Others read single points whose place follows from the numbers
 * in the SVG.
 */
#include <fstream>

#include "stage/canvas.h"
#include "stage/drawn_stage.h"

namespace {

using stage::Clip;

// A white wall with several small things on it, each placed so that one point tells whether one
// feature works: inherited colour, a still, a slot, something left out, a mask and a turning
// tween.
class Drawing : public DrawnStage {
 protected:
  /// The strongest of red, green and blue there; "white" or "grey" if they are even.
  std::string colourAt(int x, int y) {
    // A new canvas for each reading, so the answer never rests on what an earlier drawing left
    // behind.
    stage::Canvas canvas(*package, int(stage->screen().width), int(stage->screen().height));
    canvas.draw(*stage);
    const int pixel = int(canvas.pixel(x, y));
    // Red is taken without a mask, so the top byte has to be zero. Lime, 0x00ff00, gives 0, 255
    // and 0, and is called "green".
    const int red = pixel >> 16, green = pixel >> 8 & 255, blue = pixel & 255;
    if (std::max({red, green, blue}) - std::min({red, green, blue}) < 30) return red > 200 ? "white" : "grey";
    return red > green && red > blue ? "red" : green > blue ? "green" : "blue";
  }

  // The base class's members are constructed before this one, so start() can already use the
  // folder and the registry.
  Clip& root = start(R"svg(
    <g id="lamp" c:frames="off on" c:flip="true"><rect width="10" height="10" fill="blue"/><rect width="10" height="10" fill="currentColor"/></g>
    <g id="wall"><rect width="100" height="100" fill="white"/><rect id="stain" x="80" y="80" width="20" height="20" fill="red"/></g>
    <g id="frame"><use c:slot="picture" x="80"/></g>
    <g id="root" c:frames="rest 3" color="lime">
      <use href="#wall" c:without="stain"/>
      <g transform="scale(2)"><use c:name="lamp" href="#lamp" x="5" y="5"/></g>
      <use href="#lamp" c:still="on" x="40"/>
      <use href="#frame" c:with="picture=#lamp"/>
      <g c:name="window" c:mask="0 50 30 20"><rect x="-40" y="50" width="40" height="20" fill="red" c:tween="1: x=0; 3: x=40"/></g>
      <rect x="60" y="60" width="30" height="8" fill="blue" c:pivot="60 60" c:tween="1: rotate=0; 3: rotate=90"/>
    </g>)svg");
};

TEST_F(Drawing, ShowsWhatTheSourceSaysAtAnyScale) {
  for (const int scale : {1, 3}) {
    stage->setScreenSize(100 * scale, 100 * scale);
    const auto at = [&](int x, int y) { return colourAt(x * scale, y * scale); };
    root["lamp"].show("off");
    // Inside scale(2) the lamp's 5 to 15 becomes 10 to 30 both ways, so 27 lies on it and 33
    // beside it.
    EXPECT_EQ(at(27, 27), "blue");
    EXPECT_EQ(at(33, 27), "white");
    root["lamp"].show("on");
    EXPECT_EQ(at(27, 27), "green") << "colour is inherited through a clip";
    // The still covers 40 to 50 and stays lit whatever the named lamp shows; the slot's lamp, from
    // 80 to 90, stands on its first frame.
    EXPECT_EQ(at(45, 5), "green") << "a still";
    EXPECT_EQ(at(85, 5), "blue") << "a slot";
    EXPECT_EQ(at(90, 90), "white") << "left out";
  }
}

TEST_F(Drawing, ATweenMovesAndTurnsPicturesUnderAMaskThatStays) {
  // On frame 1 the red rectangle lies from -40 to 0, wholly left of the mask.
  EXPECT_EQ(colourAt(20, 60), "white");
  EXPECT_EQ(colourAt(85, 64), "blue");
  root.show(3);
  // Moved by 40 it covers 0 to 40, but the mask ends at 30, so 20 is red and 35 is not. The blue
  // one, turned a quarter about (60, 60), now covers 52 to 60 across and 60 to 90 down.
  EXPECT_EQ(colourAt(20, 60), "red");
  EXPECT_EQ(colourAt(35, 60), "white");
  EXPECT_EQ(colourAt(85, 64), "white");
  EXPECT_EQ(colourAt(56, 85), "blue");
}

TEST_F(Drawing, DrawsAgainOnlyWhatChangedAndLooksAsThoughItDrewAll) {
  stage->setScreenSize(200, 200);
  stage::Canvas kept(*package, 200, 200);
  // Brings the kept canvas up to date, draws the same scene whole on a new one, and counts the
  // pixels that differ. Returns the area that the kept canvas reports as drawn again.
  const auto check = [&](const std::string& step) {
    kept.draw(*stage);
    stage::Canvas whole(*package, 200, 200);
    whole.draw(*stage);
    int wrong = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) wrong += kept.pixel(x, y) != whole.pixel(x, y);
    }
    EXPECT_EQ(wrong, 0) << step;
    return kept.changed();
  };
  const auto area = [](const SDL_Rect& rect) { return SDL_RectEmpty(&rect) ? 0 : rect.w * rect.h; };

  EXPECT_EQ(area(check("the first picture")), 200 * 200);
  EXPECT_EQ(area(check("nothing changed")), 0);
  root["lamp"].show("on");
  const SDL_Rect lamp = check("a picture changed");
  const SDL_Point in_lamp{55, 55};
  EXPECT_TRUE(SDL_PointInRect(&in_lamp, &lamp));
  // Two pixels go to a unit here, so the lamp covers 20 to 60 both ways; 46 leaves three pixels on
  // either side.
  EXPECT_LE(area(lamp), 46 * 46) << "the lamp alone, with a pixel's margin";
  root["lamp"].setScale(2.71f, 2.71f);
  root["lamp"].setPosition({2, 30});
  check("a stretched picture, where the next changes will cross it");
  // Ends with a jump back, which has to uncover again what frames 2 and 3 painted.
  for (const int frame : {2, 3, 1}) {
    root.show(frame);
    check("frame " + std::to_string(frame) +
          ": a picture moving under a mask and one turning, across the stretched one");
  }
  root["lamp"].setAlpha(0.5f);
  check("a faded picture");
  root["window"].setVisible(false);
  check("a hidden one");
  stage->setScreenSize(200, 100);
  check("a screen with a border");
}

TEST_F(Drawing, OnlyAChangeThatShowsAsksForAnotherFrame) {
  root["window"].setVisible(false);
  // Hiding the window is itself a change that shows, so it is marked as drawn before the counting
  // begins.
  stage->markDrawn();
  tick(3);
  stage->pointerMove({20, 20});
  // The lamp already stands on "off" with an alpha of 1, so these two calls set what already
  // holds.
  root["lamp"].show("off");
  root["lamp"].setAlpha(1);
  EXPECT_FALSE(stage->dirty());
  root["lamp"].show("on");
  EXPECT_TRUE(stage->dirty());
}

TEST_F(Drawing, TheCacheKeepsToItsBudgetButHoldsWhatIsNeeded) {
  std::vector<int> all;
  for (int picture = 0; picture < int(package->pictures().size()); ++picture) all.push_back(picture);
  // The wall is the first thing in the root and plain art, so the first layer's index is a picture
  // and not a clip.
  const int wall = package->root().layers.front().index;
  constexpr std::size_t kWallBytes = 100 * 100 * 4;

  // The budget is 20,000 bytes and the wall alone takes 40,000.
  stage::PictureCache cache(nullptr, *package, 1, kWallBytes / 2);
  // The wall is what is needed; the list of all the pictures is only what would be welcome
  // besides.
  cache.want({wall}, all);
  while (cache.bytesHeld() < kWallBytes) std::this_thread::yield();
  // An exact match shows that the wall was kept in spite of the budget and that no other picture
  // was kept with it.
  EXPECT_EQ(cache.bytesHeld(), kWallBytes);
}

TEST_F(Drawing, ADamagedPackageIsRefused) {
  const auto file = folder / "test.pak";
  const auto size = std::filesystem::file_size(file);
  const auto spoil = [&](std::size_t offset) {
    // Opened for reading and writing, the file is overwritten in place and keeps its length. The
    // temporary stream closes at the end of the statement, so the damage is in the file before
    // anything reads it.
    std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << "spoilt";
  };

  // The damage adds up, so the mildest comes first. This one falls in the bytes of the last
  // picture: the package still opens, and only reading that picture throws.
  spoil(size - 10);
  const stage::Package spoilt_picture(file);
  EXPECT_THROW(spoilt_picture.pictureBytes(int(spoilt_picture.pictures().size()) - 1), stage::PackageError);
  // This falls in what is read at opening, so the constructor itself throws.
  spoil(60);
  EXPECT_THROW(stage::Package{file}, stage::PackageError);
  std::filesystem::resize_file(file, 10);
  EXPECT_THROW(stage::Package{file}, stage::PackageError);
  EXPECT_THROW(stage::Package{folder / "absent.pak"}, stage::PackageError);
}

}  // namespace

// Each picture here has a width of its own, so no two are stored as one and an index tells which
// was foreseen.
class Foresight : public DrawnStage {
 protected:
  /// The picture of the named clip, which holds one.
  int pictureOf(const std::string& name) const {
    // The first clip of that name will do: #door is compiled once for each use, but the pictures
    // of both are alike and share an index. The clip's first layer has to be a picture, for
    // otherwise the index would be that of a clip.
    for (const stage::ClipDef& clip : package->clips()) {
      if (clip.name == name) return clip.layers.front().index;
    }
    throw std::runtime_error("no clip " + name);
  }

  Clip& root = start(R"svg(
    <g id="door" c:frames="shut open">
      <g c:name="shut" c:on="shut"><rect width="10" height="10" fill="red"/></g>
      <g c:name="open" c:on="open"><rect width="20" height="10" fill="green"/></g>
    </g>
    <g id="panel" c:frames="x y">
      <g c:name="lit" c:on="y"><rect width="30" height="10" fill="blue"/></g>
      <use c:name="inner" c:on="y" href="#door"/>
    </g>
    <g id="root" c:frames="here next later">
      <g c:name="here" c:on="here"><rect width="40" height="10" fill="white"/></g>
      <use c:name="door" c:on="next" href="#door"/>
      <g c:name="later" c:on="later"><rect width="50" height="10" fill="grey"/></g>
      <use c:name="panel" href="#panel"/>
    </g>)svg");
};

TEST_F(Foresight, PutsWhatIsExpectedFirstTheDeepestFirstAndTheNextJumpBeforeThoseAfterIt) {
  const auto foreseen = [&] {
    std::vector<int> seen = stage::DrawList::foresee(*stage);
    // Drops only repeats that stand next to each other, so a picture wanted again later, such as
    // "shut", still shows up twice.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    return seen;
  };
  root.expectFrames({2}, 1);
  // Frame 2 brings in the door at "shut", and "open" is a jump inside it. Nobody expects the
  // panel's "y", so "lit" and the inner door's "shut" come last, as guesses. "later" is absent
  // because the root expects only frame 2.
  EXPECT_THAT(foreseen(), testing::ElementsAre(pictureOf("here"), pictureOf("shut"), pictureOf("open"),
                                               pictureOf("lit"), pictureOf("shut")))
      << "the frame shown, the next one, a jump inside that, and then guesses; never the frame not expected";
  root.expectFrames({3});
  root["panel"].expectFrames({2}, 1);
  // The door pictures now come from the panel's inner door, as the root no longer expects frame 2.
  EXPECT_THAT(foreseen(), testing::ElementsAre(pictureOf("here"), pictureOf("lit"), pictureOf("shut"),
                                               pictureOf("open"), pictureOf("later")))
      << "all that a clip inside the root expects, before the root's own next frame";
}

// Two clips that can be flattened, "scene" with an opaque ground and "sticker" with see-through
// corners, and a "pair" whose circles lie side by side.
class Flattening : public DrawnStage {
 protected:
  /// How many pixels of the canvas differ by more than a little, between the scene drawn flattened and not.
  int flatteningChanges() {
    const auto draw = [&](bool flattened) {
      scene.setFlattened(flattened);
      sticker.setFlattened(flattened);
      auto canvas = std::make_unique<stage::Canvas>(*package, 100, 100);
      canvas->draw(*stage);
      return canvas;
    };
    const auto flat = draw(true);
    // Drawn last, so both clips are left unflattened when this returns, and a test that goes on
    // with a flattened one has to set it again.
    const auto plain = draw(false);
    int changed = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const auto differs = [&](int shift) {
          return std::abs(int(flat->pixel(x, y) >> shift & 255) - int(plain->pixel(x, y) >> shift & 255)) > 4;
        };
        // Counts a pixel once however many of its channels differ, and lets each be up to 4 of 255
        // apart.
        changed += differs(0) || differs(8) || differs(16);
      }
    }
    return changed;
  }

  Clip& root = start(R"svg(
    <g id="lamp" c:frames="off on"><rect width="20" height="20" fill="blue"/><g c:on="on"><rect width="20" height="20" fill="lime"/></g></g>
    <g id="scene"><rect width="100" height="100" fill="white"/><use c:name="lamp" href="#lamp" x="40" y="40"/></g>
    <g id="sticker"><circle cx="10" cy="10" r="10" fill="blue"/><rect x="5" y="5" width="10" height="4" fill="lime"/></g>
    <g id="pair"><circle cx="5" cy="5" r="5" fill="lime"/><g c:name="right"><circle cx="15" cy="5" r="5" fill="blue"/></g></g>
    <g id="root">
      <rect width="100" height="100" fill="red"/>
      <use c:name="scene" href="#scene"/>
      <use c:name="sticker" href="#sticker" x="70" y="10"/>
      <use c:name="pair" href="#pair" x="70" y="80"/>
    </g>)svg");
  // Has to stand after `root`, because members are initialised in the order of their declaration.
  Clip& scene = root["scene"];
  Clip& sticker = root["sticker"];
};

TEST_F(Flattening, LooksTheSameMovedScaledAndFadedAndShowsWhatChangesInside) {
  sticker.setAlpha(0.5f);
  EXPECT_EQ(flatteningChanges(), 0) << "at rest, over an opaque picture or not";
  scene.setScale(0.5f, 0.5f);
  scene.setPosition({25, 25});
  scene.setAlpha(0.5f);
  // The scene is now 50 pixels square and its lamp 10, so the bound is one pixel along each side
  // of both: 240 in all.
  EXPECT_LE(flatteningChanges(), 4 * 50 + 4 * 10) << "scaled and faded, only the smoothing of the edges may differ";

  scene.setFlattened(true);
  stage::Canvas canvas(*package, 100, 100);
  canvas.draw(*stage);
  // At half size and moved by 25, the lamp covers 45 to 55, so this point lies in its middle.
  const std::uint32_t off = canvas.pixel(50, 50);
  scene["lamp"].show("on");
  canvas.draw(*stage);
  EXPECT_NE(canvas.pixel(50, 50), off) << "a change inside is drawn again";
  // Flattened, the lime covers the blue before the whole is faded, so green is half of 255; the
  // red below adds none.
  EXPECT_NEAR(canvas.pixel(50, 50) >> 8 & 255, 128, 1) << "half of lime over red";
}

TEST_F(Flattening, TakesEffectOnlyWhereOnePictureLiesUnderTheRest) {
  for (Clip* clip : {&scene, &sticker, &root["pair"]}) clip->setFlattened(true);
  const auto flats = [&] {
    const stage::DrawList list(*stage, true);
    std::vector<std::string> names;
    for (const stage::Sprite& sprite : list.sprites()) {
      if (sprite.flat) names.push_back(sprite.flat->clip->name());
    }
    return std::pair(names, list.sprites().size());
  };
  EXPECT_THAT(flats().first, testing::ElementsAre("scene", "sticker"));
  // The scene, the sticker and the two circles of the pair; the root's red rectangle is gone.
  EXPECT_EQ(flats().second, 4) << "the flattened scene hides what lies under it";
  // The mask leaves the left circle, from 0 to 10, and cuts off the right one, from 10 to 20, so a
  // single picture remains.
  root["pair"].setMask(stage::Rect{0, 0, 10, 10});
  EXPECT_THAT(flats().first, testing::ElementsAre("scene", "sticker", "pair"))
      << "what the mask cuts off is no hindrance";
}
