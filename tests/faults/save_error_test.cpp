/*
 * Plays a scripted game while saving fails, and checks that play goes on, that the error clip
 * shows and that the store file keeps its last good content. Both tests run the same script and
 * hand it a switch for the trouble: one makes file creation yield a full device, the other takes
 * away write permission on the folder. The driver opens its store through a callback, so the store
 * is built on the altered file calls.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "monkey/player.h"
#include "outside/scratch_folder.h"
#include "platform/desktop/file_store.h"

namespace {

/// Makes a folder's permissions bind root as they do anyone else, or gives back what it took.
void obeyPermissions(bool obey) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[2]{};
  ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
  // Only the effective set loses the capability. It stays in the permitted set, from which a later
  // call with false takes it back.
  rights[0].effective = rights[0].permitted & ~(obey ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
  ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

class SaveError : public testing::Test {
 protected:
  void expectPlayToGoOnThrough(const std::function<void(bool)>& set_trouble) {
    play("settle\ndo menu1_mc.room_btn new_btn start_btn move_R_btn\nexpect clip error_mc hidden");
    const std::string last_good = folder.read("store.json");
    ASSERT_NE(last_good, "");

    set_trouble(true);
    play(R"(do kitchen sink_btn knife_btn close_btn
            expect clip error_mc visible
            expect clip error_mc error
            do error_first_btn
            expect clip error_mc alert
            do alert_mc.ok_btn prev_btn back_btn move_L_btn table menu_btn m1_btn menu_cut_btn prev_btn back_btn
            do error_btn alert_mc.ok_btn
            expect clip error_mc visible)");
    EXPECT_EQ(folder.read("store.json"), last_good);

    // The knife was taken while saving failed, so finding it after the restart shows that it was
    // saved once the trouble ended.
    set_trouble(false);
    play(R"(do move_L_btn
            expect clip error_mc hidden
            restart
            settle
            do menu1_mc.room_btn load_btn
            expect item knife 1
            expect field now_room_number 1)");
  }

  void play(const std::string& script) {
    std::istringstream lines(script);
    EXPECT_EQ(driver.runScript(lines), "");
  }

  std::shared_ptr<platform::Store> openStore() {
    platform::FileCalls calls = platform::FileCalls::system();
    // The flag is read at each call, so it also affects a store already open. /dev/full opens
    // normally and then fails writes with ENOSPC.
    calls.create = [this, create = calls.create](const char* path) {
      return disk_full ? open("/dev/full", O_WRONLY) : create(path);
    };
    return std::make_shared<platform::FileStore>(folder / "store.json", calls);
  }

  const outside::ScratchFolder folder;
  bool disk_full = false;
  drive::Driver driver{monkey::package(), [this] { return openStore(); }};
};

TEST_F(SaveError, ShowsWhileTheDiskIsFull) {
  expectPlayToGoOnThrough([this](bool trouble) { disk_full = trouble; });
}

TEST_F(SaveError, ShowsWhileTheFolderIsUnwritable) {
  expectPlayToGoOnThrough([this](bool trouble) {
    permissions(folder.path(), std::filesystem::perms(trouble ? 0500 : 0700));
    obeyPermissions(trouble);
  });
}

}  // namespace
