#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "faults/run_size.h"
#include "outside/scratch_folder.h"
#include "platform/desktop/file_store.h"

namespace {

/// Each differs from the last in its length and all along it.
nlohmann::json saveNumber(int number) {
  return {{"number", number}, {"filling", std::vector(100 + number * 37 % 400, number)}};
}

/// Goes on from what the store holds, and writes the number of each save to the pipe once it is reported done.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, int pipe) {
  // In small pieces, or hardly any kill would fall in the middle of the text.
  platform::FileCalls calls = platform::FileCalls::system();
  calls.write = [](int to, const void* bytes, std::size_t count) { return write(to, bytes, std::min(count, 16ul)); };
  platform::FileStore store(file, calls);
  for (int number = store.data().value("number", 0) + 1;; ++number) {
    store.data() = saveNumber(number);
    if (!store.flush() || write(pipe, &number, sizeof number) != sizeof number) _exit(EXIT_FAILURE);
  }
}

TEST(Kills, LeaveTheStoreWholeAndLoseNoReportedSave) {
  const outside::ScratchFolder folder;
  std::mt19937 random(firstSeed());
  const long kills = numberFromEnvironment("TARTUVO_KILLS", 30);
  int reported = 0, before_rename = 0, before_report = 0;

  for (long kill_number = 0; kill_number < kills; ++kill_number) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) saveUntilKilled(folder / "store.json", ends[1]);
    close(ends[1]);

    const auto hear = [&] { return read(ends[0], &reported, sizeof reported) == sizeof reported; };
    hear();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    while (hear()) continue;
    close(ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";

    const nlohmann::json found = platform::FileStore(folder / "store.json").data();
    ASSERT_TRUE(found == saveNumber(reported) || found == saveNumber(reported + 1))
        << "save " << reported << " was reported, and the store holds " << found;
    before_rename += exists(folder / "store.json.new");
    before_report += found["number"] != reported;
  }
  std::cout << kills << " kills in " << reported << " saves: " << before_rename << " while the new file was written, "
            << before_report << " between its taking the old one's place and the report\n";
}

}  // namespace
