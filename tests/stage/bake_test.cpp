/*
 * Bakes small SVG sources through the fixture and checks that a mistake ends in a SourceError
 * naming its place, and that like pictures are neither stored nor painted twice. The second test
 * bakes several times into one cache folder, so the order of its steps matters: each bake finds
 * what the earlier ones left.
 */
#include "bake/sources.h"
#include "stage/drawn_stage.h"

namespace {

using Bake = DrawnStage;

TEST_F(Bake, AMistakeInASourceIsReportedWithItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<use href="#absent"/>)", "unknown reference"},
      {R"svg(<rect fill="url(absent.svg#brass)"/>)svg", "unknown reference"},
      {R"(<g c:on="three"/>)", "unknown label"},
      {R"(<g c:tween="one: spin=3"/>)", "unknown tween property"},
      {R"(<g c:name="a"/><g c:name="a" c:on="two"/>)", "duplicate name"},
      {R"(<g id="root"/>)", "duplicate id"},
      {R"(<g c:nmae="a"/>)", "unknown attribute"},
      {R"(<filter><feDropShadow/></filter>)", "<feDropShadow> is not supported"},
      {R"(<text font-family="Absent">a</text>)", "missing font"},
      {R"(<text>🐸</text>)", "neither font has"},
      {R"(<g c:without="absent"><rect/></g>)", "nothing inside is called"},
      {R"(<g id="loop"><use href="#loop"/></g>)", "the element uses itself"},
  };
  for (const auto& [line, error] : cases) {
    EXPECT_THAT([&] { bakeSource("<g id=\"root\" c:frames=\"one two\">\n" + line + "\n</g>"); },
                testing::ThrowsMessage<bake::SourceError>(testing::HasSubstr("test.svg:3: " + error)));
  }
}

TEST_F(Bake, StoresLikePicturesOnceAndPaintsOnlyWhatChanged) {
  const auto source = [](const std::string& colour) {
    return R"(<circle id="dot" r="9" fill="red"/><g id="root"><use c:name="a" href="#dot"/><use c:name="b" href="#dot" x="31.7"/>)"
           R"(<rect width="5" height="5" fill=")" +
           colour + R"("/></g>)";
  };
  // Both circles are drawn about their own clip's origin, so even x="31.7" leaves them alike: one
  // circle and one rectangle.
  EXPECT_EQ(bakeSource(source("blue")).pictures.size(), 2);
  bakeSource(source("blue"));
  EXPECT_EQ(painted, 0);
  bakeSource(source("green"));
  EXPECT_EQ(painted, 1);
}

}  // namespace
