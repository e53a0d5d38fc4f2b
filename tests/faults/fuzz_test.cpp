// The fuzzers' targets, on their seeds and on a few fixed changes to each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "fuzz/targets.h"

namespace {

// Makes one to four changes, each putting up to 23 bytes copied from the original in place of up
// to 7. `original` must not be empty, as its size is a divisor.
std::string withOtherBytes(std::string_view original, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(original);
  for (int changes = 1 + random() % 4; changes > 0; --changes) {
    const std::string_view piece = original.substr(random() % original.size(), random() % 24);
    // The + 1 lets a piece also be added at the very end.
    bytes.replace(random() % (bytes.size() + 1), random() % 8, piece);
  }
  return bytes;
}

// Each file is tried as it is, then changed, with the number of the change as the random seed.
void tryEverySeed(const std::string& kind, void (*target)(std::string_view),
                  std::string (*changed)(std::string_view, unsigned), unsigned changes) {
  for (const auto& file : std::filesystem::directory_iterator(TARTUVO_SOURCE_DIR "/tests/fuzz/seeds/" + kind)) {
    std::ifstream in(file.path(), std::ios::binary);
    const std::string seed{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NO_THROW(target(seed)) << file;
    for (unsigned change = 0; change < changes; ++change) {
      const std::string input = changed(seed, change);
      // The whole input is printed, as a changed one is in no file.
      EXPECT_NO_THROW(target(input)) << input;
    }
  }
}

TEST(StrangeInput, InTheStoreDoesNoHarm) { tryEverySeed("store", fuzz::store, fuzz::withOtherValues, 8); }
TEST(StrangeInput, InTheSettingsAnswerDoesNoHarm) { tryEverySeed("settings", fuzz::settings, withOtherBytes, 20); }
TEST(StrangeInput, InTheHeaderPageDoesNoHarm) { tryEverySeed("page", fuzz::page, fuzz::withMoreMarkup, 20); }

}  // namespace
