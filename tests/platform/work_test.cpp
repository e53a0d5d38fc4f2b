/*
 * Runs small pieces of work in worker processes, and in one test inline, and checks what comes
 * back when they succeed, overrun a limit, are dropped or cannot take their input. Each test
 * starts its pieces with a callback, holds the returned Job, and polls through finish() until the
 * work is no longer busy. An empty result stands for failure throughout. The tests that need to
 * see several workers side by side let them write to one log in a scratch folder and read the
 * order back from it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "outside/caught_errors.h"
#include "outside/pictures.h"
#include "outside/scratch_folder.h"
#include "outside/test_work.h"
#include "platform/desktop/process_work.h"
#include "platform/image.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The callbacks in these tests write to locals by reference, so the callers wait here before those
// locals go out of scope.
void finish(Work& work) {
  while (work.busy()) {
    work.poll();
    std::this_thread::sleep_for(1ms);
  }
}

/// Runs one piece to its end.
std::optional<std::string> resultOf(Work& work, const Work::Kind& kind, std::string input) {
  std::optional<std::string> result;
  // The handle has to be held until the piece is done: resetting one drops its piece, as the
  // deadline test does on purpose.
  const Work::Job job = work.start(kind, std::move(input), [&](auto given) { result = std::move(given); });
  finish(work);
  return result;
}

/// Visits one after another, each given a name, whose results are kept in the order they come.
struct Visits {
  // The callback keeps `this`, so a Visits must stay where it is until its pieces have ended or
  // been dropped.
  Work::Job start(Work& work, const std::string& name, std::chrono::milliseconds pause) {
    return work.start(outside::kVisitWork, outside::visit(folder / "log", name, pause),
                      [this](auto result) { results.push_back(result.value_or("failed")); });
  }
  /// "+name" at each start and "-name" at each end.
  std::vector<std::string> log() const {
    std::istringstream lines(folder.read("log"));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    return all;
  }

  outside::ScratchFolder folder;
  std::vector<std::string> results;
};

std::optional<Image> decodedBy(Work& work, const std::string& bytes, PictureBox box) {
  // The outer optional tells whether the callback ran at all, the inner one whether it was given a
  // picture. A failed decoding therefore passes the check below and returns nothing.
  std::optional<std::optional<Image>> result;
  const Work::Job job = decodeElsewhere(work, bytes, box, [&](auto picture) { result = std::move(picture); });
  finish(work);
  EXPECT_TRUE(result);
  return result.value_or(std::nullopt);
}

TEST(Work, DecodesAndReducesInAWorkerOrInline) {
  ProcessWork elsewhere(TARTUVO_WORK_PROGRAM);
  InlineWork here;
  for (Work* work : std::initializer_list<Work*>{&elsewhere, &here}) {
    // The box is filled, not fitted: 40 by 20 comes back as 10 by 10.
    const auto picture = decodedBy(*work, outside::png(outside::kRed, 40, 20), {10, 10});
    ASSERT_TRUE(picture);
    EXPECT_THAT(*picture, testing::FieldsAre(10, 10, testing::Each(outside::kRed)));
  }
}

TEST(Work, StopsAWorkerThatOverrunsItsTimeOrItsMemory) {
  const std::string large = outside::png(outside::kRed, 2048, 2048);
  // Shows first that the picture decodes under the usual limits, so that the later failures can be
  // put down to the limits given there.
  ProcessWork unhurried(TARTUVO_WORK_PROGRAM);
  ASSERT_TRUE(decodedBy(unhurried, large, {10, 10}));
  ProcessWork hurried(TARTUVO_WORK_PROGRAM, 1ms);
  EXPECT_FALSE(decodedBy(hurried, large, {10, 10}));
  if (!ProcessWork::limitsMemory()) return;
  // At four bytes a pixel the picture takes 16 MiB, twice what is allowed here.
  ProcessWork cramped(TARTUVO_WORK_PROGRAM, {}, 8 << 20);
  EXPECT_FALSE(decodedBy(cramped, large, {10, 10}));
}

TEST(Work, RunsThreeAtOnceAndTheRestInTurn) {
  ProcessWork work(TARTUVO_TEST_WORK_PROGRAM);
  Visits visits;
  std::vector<Work::Job> jobs;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) jobs.push_back(visits.start(work, name, 300ms));
  finish(work);
  EXPECT_THAT(visits.results, testing::UnorderedElementsAre("a", "b", "c", "d", "e", "f", "g"));
  int running = 0, most = 0;
  // Lines "+a +b +c -a +d" make the count go 1, 2, 3, 2, 3, so `most` ends at 3.
  for (const std::string& line : visits.log()) most = std::max(most, running += line[0] == '+' ? 1 : -1);
  EXPECT_EQ(most, 3);
}

TEST(Work, CountsADeadlineFromItsWorkersStartAndNeverStartsOneDroppedMeanwhile) {
  // Each visit takes more than half of the deadline, so that the last one would overrun it if it were counted from
  // when it came.
  ProcessWork one_at_a_time(TARTUVO_TEST_WORK_PROGRAM, 900ms, {}, 1);
  Visits visits;
  // "a" runs from about 0 to 500 ms and "c" from 500 to 1000, past 900 if its time ran from the
  // beginning.
  const Work::Job first = visits.start(one_at_a_time, "a", 500ms);
  Work::Job dropped = visits.start(one_at_a_time, "b", 500ms);
  const Work::Job last = visits.start(one_at_a_time, "c", 500ms);
  // "b" is still waiting behind "a" here, so it must leave neither a result nor a line in the log.
  dropped.reset();
  finish(one_at_a_time);
  EXPECT_THAT(visits.results, testing::ElementsAre("a", "c"));
  EXPECT_THAT(visits.log(), testing::ElementsAre("+a", "-a", "+c", "-c"));
}

TEST(Work, HandsOverAnInputLargerThanAPipeHoldsOrFailsIfTheWorkerWillNotTakeIt) {
  std::string large(5 << 20, 0);
  // The pattern repeats every 251 bytes, which does not line up with blocks of a power of two, so
  // a lost or swapped block shows.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  ProcessWork work(TARTUVO_TEST_WORK_PROGRAM);
  EXPECT_TRUE(resultOf(work, outside::kEchoWork, large) == large);
  // The worker ends at once, for want of the kind, with the input far from given.
  const Work::Kind unknown{"unknown", nullptr, 1s, 1 << 20};
  EXPECT_FALSE(resultOf(work, unknown, large));
}

TEST(Work, KeepsWhatAWorkerWritesToItsStandardErrorFromTheApps) {
  const outside::CaughtErrors errors;
  ProcessWork work(TARTUVO_TEST_WORK_PROGRAM);
  EXPECT_EQ(resultOf(work, outside::kEchoWork, "a"), "a");
  EXPECT_EQ(errors.text(), ProcessWork::showsErrors() ? "echoed 1 bytes\n" : "");
}

}  // namespace
}  // namespace platform
