#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "stage/clip.h"

namespace stage {

/// Which controller stands behind which symbol name.
class Registry {
 public:
  using Factory = std::function<std::unique_ptr<Controller>(Clip&)>;

  /// Clips of this symbol get a `T(clip, arguments...)`. The arguments are copied: wrap a reference in std::ref.
  template <class T, class... Arguments>
  void add(std::string symbol, Arguments... arguments) {
    factories_[std::move(symbol)] = [=](Clip& clip) { return std::make_unique<T>(clip, arguments...); };
  }

  const std::map<std::string, Factory>& factories() const { return factories_; }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace stage
