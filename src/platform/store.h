#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// The app's persistent key-value store: one JSON object, changed in memory and written as a whole.
class Store {
 public:
  virtual ~Store() = default;

  /// Always an object. Its values came from a file that anyone may have edited, so a reader checks their types.
  virtual nlohmann::json& data() = 0;

  /// Writes all of the data, and returns true only once it would survive a power cut. After a failure the data in
  /// memory stands, and what was last written is whole.
  virtual bool flush() = 0;
};

}  // namespace platform
