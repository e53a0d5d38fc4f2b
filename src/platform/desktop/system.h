#pragma once

#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/links.h"

namespace platform {

class SystemClock final : public Clock {
 public:
  std::int64_t milliseconds() const override;
  Date today() const override;
};

/// Hands an address to the desktop's opener as one argument, with no shell in between.
class SystemLinks final : public Links {
  void launch(const std::string& url) override;
};

/// The player's first choice of language, or "" if the system names none.
std::string systemLanguage();

/// store.json in the app's folder under $XDG_DATA_HOME.
std::filesystem::path storeFile();

/// The worker program, which does the work on what comes from outside: beside the program, as in a build, or in
/// libexec/tartuvo beside its folder, as once installed. Where it is in neither, all such work fails.
std::filesystem::path workProgram();

/// share/tartuvo beside the program, as in a build, or beside its folder, as once installed. Throws
/// std::runtime_error if it is in neither place.
std::filesystem::path packageFolder();

}  // namespace platform
