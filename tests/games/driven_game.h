#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "platform/headless/memory_store.h"

inline const stage::Package& gamePackage() {
  static const stage::Package package(std::filesystem::path(TARTUVO_PACKAGE_DIR) / stage::Package::kFileName);
  return package;
}

/// The real app under the driver, on a store in memory.
class DrivenGame : public testing::Test {
 protected:
  /// Runs the driver's commands, a line each, and fails the test at the first that fails.
  void play(const std::string& script) {
    std::istringstream lines(script);
    EXPECT_EQ(driver.runScript(lines), "");
  }

  /// Continues the game from this save record, given as JSON.
  void continueFrom(int game, const std::string& record) {
    nlohmann::json& saved = store->written["room" + std::to_string(game)] = nlohmann::json::parse(record);
    saved["load_flag"] = true;
    play("restart\nsettle\ndo menu" + std::to_string(game) + "_mc.room_btn load_btn");
  }

  const std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
  drive::Driver driver{gamePackage(), [this] {
                         store->reload();
                         return store;
                       }};
};
