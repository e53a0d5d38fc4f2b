#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "platform/work.h"

namespace outside {

/// Kinds of work that do nothing of the game's, done by the tests' own worker program, which serves only these.

/// Notes its start and its end in a log, with a pause between. Its result is its name.
extern const platform::Work::Kind kVisitWork;
std::string visit(const std::filesystem::path& log, std::string_view name, std::chrono::milliseconds pause);

/// Gives back its input, and says so on its standard error.
extern const platform::Work::Kind kEchoWork;

}  // namespace outside
