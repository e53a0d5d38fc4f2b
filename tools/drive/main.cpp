// tartuvo-drive: plays the app without a window. See docs/testing.md.

#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "platform/desktop/file_store.h"

namespace {

// Both a command line that cannot be read and a missing or unusable value end in this one text,
// thrown by parseArguments() and printed by main(), which then exits with 2.
constexpr const char* kUsage = "usage: tartuvo-drive --store DIR [--screen WxH] [--language CODE] [SCRIPT]";

struct Arguments {
  std::filesystem::path store;
  platform::Device device{{720, 1120}, "en"};
  std::string script;
};

Arguments parseArguments(int argc, char** argv) {
  Arguments arguments;
  auto& screen = arguments.device.screen;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_value = i + 1 < argc;
    // An option counts only if another word follows it. A closing "--store" therefore falls
    // through to the last branch and is refused.
    if (word == "--store" && has_value) {
      arguments.store = argv[++i];
    } else if (word == "--language" && has_value) {
      arguments.device.language = argv[++i];
    } else if (word == "--screen" && has_value &&
               std::sscanf(argv[i + 1], "%dx%d", &screen.width, &screen.height) == 2) {
      // The condition has already read the size into the device, so only its word is left to skip.
      // "800x600" fills both numbers; "800" fills just the width, fails the test and ends in the
      // usage error.
      ++i;
    } else if (!word.starts_with("--") && arguments.script.empty()) {
      arguments.script = word;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // A size such as "0x600" is well formed and gets as far as this check.
  if (arguments.store.empty() || screen.width < 1 || screen.height < 1) throw std::runtime_error(kUsage);
  return arguments;
}

void print(const drive::Driver::Json& answer) {
  // Bytes that are not valid UTF-8 are replaced, as dump() would otherwise throw on them. Each
  // answer is flushed, so a program at the other end of a pipe can read it before it sends its
  // next line.
  if (!answer.is_null())
    std::cout << answer.dump(-1, ' ', false, drive::Driver::Json::error_handler_t::replace) << std::endl;
}

int play(const Arguments& arguments) {
  // The package is looked for beside the real executable, so neither the working directory nor a
  // link to the program matters.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const stage::Package package(program.parent_path() / "share/tartuvo" / stage::Package::kFileName);
  drive::Driver driver(
      package, [&] { return std::make_shared<platform::FileStore>(arguments.store / "store.json"); }, arguments.device);

  if (arguments.script.empty()) {
    // Here the exit code is 0 whatever the answers say; only a script turns a failed command into
    // 1.
    for (std::string line; std::getline(std::cin, line);) print(driver.run(line));
    return 0;
  }
  std::ifstream script(arguments.script);
  if (!script) throw std::runtime_error("Cannot read " + arguments.script);
  const std::string failure = driver.runScript(script, print);
  if (!failure.empty()) std::cerr << arguments.script << ", " << failure << '\n';
  return failure.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(parseArguments(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
