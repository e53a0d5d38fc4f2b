#include <gmock/gmock.h>

#include <thread>

#include "outside/pictures.h"
#include "platform/desktop/process_work.h"
#include "platform/image.h"

namespace platform {
namespace {

std::optional<Image> decodedBy(Work& work, const std::string& bytes, PictureBox box) {
  std::optional<std::optional<Image>> result;
  const Work::Job job = decodeElsewhere(work, bytes, box, [&](auto picture) { result = std::move(picture); });
  while (work.busy()) {
    work.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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

}  // namespace
}  // namespace platform
