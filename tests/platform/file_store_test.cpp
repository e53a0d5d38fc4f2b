/*
 * Checks that a JSON store on disk survives failed writes, damaged contents and folders that
 * cannot be used. The tests work in a scratch folder and pass the store a table of file calls,
 * either the system's own or wrapped so that a chosen call fails. Because the wrapper runs its
 * callback before each call, a test can also look at the disk at every point where the process
 * might have died.
 */
#include "platform/desktop/file_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "outside/scratch_folder.h"

namespace platform {
namespace {

using nlohmann::json;

/// The system's calls, with `trouble` asked before each and failing it by returning true. Writes are short.
FileCalls troubled(std::function<bool()> trouble) {
  // The lambdas below copy this table and the callback, so the result can outlive this function.
  const FileCalls real = FileCalls::system();
  const auto fails = [trouble] {
    const bool failing = trouble();
    if (failing) errno = ENOSPC;
    return failing;
  };
  return {.create = [=](const char* path) { return fails() ? -1 : real.create(path); },
          .write =
              [=](int file, const void* bytes, std::size_t count) {
                // At most 8 bytes go out at a time, so a flush succeeds only if it carries on
                // after a partial write.
                return fails() ? -1 : real.write(file, bytes, std::min<std::size_t>(count, 8));
              },
          .sync = [=](int file) { return fails() ? -1 : real.sync(file); },
          .rename = [=](const char* from, const char* to) { return fails() ? -1 : real.rename(from, to); }};
}

class FileStoreTest : public testing::Test {
 protected:
  // Parsing throws on a half-written file, so a torn store fails the test instead of passing for
  // some other value.
  json onDisk() const { return json::parse(folder.read("store.json")); }

  outside::ScratchFolder folder;
  const std::filesystem::path file = folder / "store.json";
  const json before = {{"room1", {{"load_flag", true}}}};
  const json after = {{"room1", {{"load_flag", true}}}, {"language_code", "ja"}};
};

// The second change is never flushed, so reopening must give the first: the destructor does not
// save. The path also lies two folders deep in places that do not exist yet.
TEST_F(FileStoreTest, KeepsWhatWasFlushedAndNothingElse) {
  {
    FileStore store(folder / "not/yet/store.json");
    store.data() = before;
    EXPECT_TRUE(store.flush());
    store.data() = after;
  }
  EXPECT_EQ(FileStore(folder / "not/yet/store.json").data(), before);
}

// Each round fails one call further on, until a round gets through with none failing. If the store
// made 7 calls, rounds 0 to 6 would each fail one and round 7 would end the loop.
TEST_F(FileStoreTest, IsWholeBeforeEveryStepOfAFlushAndAfterAnyOfThemFails) {
  int failing_step = 0;
  for (;; ++failing_step) {
    SCOPED_TRACE(failing_step);
    // Puts the old contents back, since the round before ended with the new ones on disk.
    folder.write("store.json", before.dump());
    int step = 0;
    FileStore store(file, troubled([&] {
                      EXPECT_TRUE(onDisk() == before || onDisk() == after);  // What a kill here would leave.
                      return step++ == failing_step;
                    }));
    store.data() = after;
    const bool reported = store.flush();
    // `step` has counted the calls made, so it exceeds `failing_step` exactly when one was failed.
    // A failure after the rename must be reported too, though the new contents are already in
    // place.
    EXPECT_EQ(reported, step <= failing_step);
    if (reported) break;
    EXPECT_TRUE(onDisk() == before || onDisk() == after);
    // The count is now past the failing step, so the same store gets a second try with nothing in
    // its way.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(onDisk(), after);
  }
  EXPECT_EQ(onDisk(), after);
  // Guards against a loop that ended early because the store bypassed the table of calls.
  EXPECT_GT(failing_step, 5);
}

TEST_F(FileStoreTest, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
  std::vector<json> seen;
  FileCalls calls = FileCalls::system();
  // Records what the store's path holds at each sync and reports success. The old contents at the
  // first sync and the new at the second place the rename between them.
  calls.sync = [&](int) { return seen.push_back(onDisk()), 0; };
  folder.write("store.json", before.dump());
  FileStore store(file, calls);
  store.data() = after;
  store.flush();
  EXPECT_EQ(seen, (std::vector{before, after}));
}

TEST_F(FileStoreTest, SetsEachDamagedStoreAsideAndStartsFresh) {
  const std::string endless = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  int number = 0;
  // In turn: cut short, empty, valid JSON but not an object, a string that is not UTF-8, and
  // arrays nested 100000 deep.
  for (const std::string& damaged : std::vector<std::string>{"{\"room1\":", "", "[1]", "{\"a\":\"\xFF\"}", endless}) {
    folder.write("store.json", damaged);
    FileStore store(file);
    EXPECT_EQ(store.data(), json::object());
    EXPECT_TRUE(store.flush());
    // The number rises with each round, so earlier damaged copies must be kept and not
    // overwritten.
    const std::string aside = "store.json.damaged-" + std::to_string(++number);
    EXPECT_TRUE(exists(folder / aside));
    EXPECT_EQ(folder.read(aside), damaged);
  }
}

TEST_F(FileStoreTest, NeverReplacesAStoreThatItCouldNotReadOrSetAside) {
  // A link to itself cannot be resolved, so opening it fails for a reason other than a missing
  // file.
  std::filesystem::create_symlink(file, file);  // Unreadable even to root.
  EXPECT_FALSE(FileStore(file).flush());
  EXPECT_TRUE(is_symlink(file));

  remove(file);
  folder.write("store.json", "rubbish");
  bool first = true;
  // Only the first call fails, and the flush must still refuse, as the damaged file has not been
  // moved out of the way.
  EXPECT_FALSE(FileStore(file, troubled([&] { return std::exchange(first, false); })).flush());
  EXPECT_EQ(folder.read("store.json"), "rubbish");
}

TEST_F(FileStoreTest, SavesOnceItsFolderCanBeMade) {
  folder.write("data", "a file in the folder's place");
  FileStore store(folder / "data/store.json");
  // The failure must not be final: the same store object has to try again to make its folder at
  // the next flush.
  EXPECT_FALSE(store.flush());
  remove(folder / "data");
  EXPECT_TRUE(store.flush());
}

TEST_F(FileStoreTest, RefusesASecondCopy) {
  FileStore first(file);
  first.flush();
  EXPECT_THROW(FileStore{file}, std::runtime_error);
}

}  // namespace
}  // namespace platform
