#pragma once

#include <nlohmann/json.hpp>

#include "platform/store.h"

namespace platform {

/// A store whose disk is a second value in memory.
class MemoryStore final : public Store {
 public:
  nlohmann::json& data() override { return data_; }

  bool flush() override {
    if (!failing) written = data_;
    return !failing;
  }

  /// Forgets what was not flushed, as a restart would.
  void reload() { data_ = written; }

  /// What the last good flush wrote.
  nlohmann::json written = nlohmann::json::object();
  /// Makes flushes fail.
  bool failing = false;

 private:
  nlohmann::json data_ = written;
};

}  // namespace platform
