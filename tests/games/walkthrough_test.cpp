/*
 * Plays the walkthrough scripts one after another on one store, restarting in between, and expects
 * the all-clear marker after game6 and not before.
 */
#include <fstream>
#include <set>

#include "games/driven_game.h"

namespace {

using Walkthroughs = DrivenGame;

TEST_F(Walkthroughs, ClearEveryGameOnOneStore) {
  const std::filesystem::directory_iterator files(TARTUVO_SOURCE_DIR "/tests/walkthroughs");
  // Directory order is unspecified; the set sorts the paths, so game6 can come last.
  for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(files), end(files))) {
    std::ifstream script(file);
    EXPECT_EQ(driver.runScript(script), "") << file;
    const bool last = file.stem() == "game6";
    EXPECT_EQ(driver.run("clip marker_mc")["label"] == "comp", last) << "the all-clear marker, after " << file;
    play("restart");
  }
  play("settle\nexpect clip marker_mc comp");
}

}  // namespace
