#include <gmock/gmock.h>

#include <thread>

#include "outside/caught_errors.h"
#include "outside/pictures.h"
#include "outside/test_work.h"
#include "platform/desktop/process_work.h"
#include "platform/image.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

void finish(Work& work) {
  while (work.busy()) {
    work.poll();
    std::this_thread::sleep_for(1ms);
  }
}

/// Runs one piece to its end.
std::optional<std::string> resultOf(Work& work, const Work::Kind& kind, std::string input) {
  std::optional<std::string> result;
  const Work::Job job = work.start(kind, std::move(input), [&](auto given) { result = std::move(given); });
  finish(work);
  return result;
}

std::optional<Image> decodedBy(Work& work, const std::string& bytes, PictureBox box) {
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
    const auto picture = decodedBy(*work, outside::png(outside::kRed, 40, 20), {10, 10});
    ASSERT_TRUE(picture);
    EXPECT_THAT(*picture, testing::FieldsAre(10, 10, testing::Each(outside::kRed)));
  }
}

TEST(Work, StopsAWorkerThatOverrunsItsTimeOrItsMemory) {
  const std::string large = outside::png(outside::kRed, 2048, 2048);
  ProcessWork unhurried(TARTUVO_WORK_PROGRAM);
  ASSERT_TRUE(decodedBy(unhurried, large, {10, 10}));
  ProcessWork hurried(TARTUVO_WORK_PROGRAM, 1ms);
  EXPECT_FALSE(decodedBy(hurried, large, {10, 10}));
  if (!ProcessWork::limitsMemory()) return;
  ProcessWork cramped(TARTUVO_WORK_PROGRAM, {}, 8 << 20);
  EXPECT_FALSE(decodedBy(cramped, large, {10, 10}));
}

TEST(Work, KeepsWhatAWorkerWritesToItsStandardErrorFromTheApps) {
  const outside::CaughtErrors errors;
  ProcessWork work(TARTUVO_TEST_WORK_PROGRAM);
  EXPECT_EQ(resultOf(work, outside::kEchoWork, "a"), "a");
  EXPECT_EQ(errors.text(), ProcessWork::showsErrors() ? "echoed 1 bytes\n" : "");
}

}  // namespace
}  // namespace platform
