/*
 * Answers what the app asks of the desktop: the time, the language, and where its files lie. The
 * folder for saved data comes from the environment, with the user's home behind it, while the
 * worker program and the package are looked for relative to the running executable, in a build's
 * layout before an installed one.
 */
#include "platform/desktop/system.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/settings.h"

namespace platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path homeFolder() {
  if (const std::string home = environment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

}  // namespace

std::int64_t SystemClock::milliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

Date SystemClock::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0: 124 and 5 become 2024 and 6.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SystemLinks::launch(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string systemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty wins, and of a list only its first entry: ja:en gives
    // ja.
    if (const std::string choices = environment(name); !choices.empty()) return choices.substr(0, choices.find(':'));
  }
  return {};
}

std::filesystem::path storeFile() {
  std::filesystem::path data = environment("XDG_DATA_HOME");
  // An unset variable makes an empty path, which is not absolute, so it takes this way too.
  if (!data.is_absolute()) data = homeFolder() / ".local/share";
  return data / kApplicationId / "store.json";
}

std::filesystem::path workProgram() {
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto built = programs / "tartuvo-work";
  const auto installed = programs.parent_path() / "libexec" / kApplicationId / "tartuvo-work";
  return access(built.c_str(), X_OK) == 0 ? built : installed;
}

std::filesystem::path packageFolder() {
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto built = programs / "share" / kApplicationId;
  const auto installed = programs.parent_path() / "share" / kApplicationId;
  for (const auto& folder : {built, installed}) {
    // The sound folder inside is what tells the package from another folder of the same name.
    if (std::filesystem::is_directory(folder / "sound")) return folder;
  }
  throw std::runtime_error("the package of pictures and sounds is missing: it belongs in " + built.string() + " or " +
                           installed.string());
}

}  // namespace platform
