/*
 * Two small jobs for a worker process, one that logs when it starts and ends and one that hands
 * back its input. visit() packs the path, name and pause into one string, and visited() takes them
 * out again by position, so the two must change together.
 */
#include "outside/test_work.h"

#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/wire.h"

namespace outside {
namespace {

using namespace std::chrono_literals;

std::optional<std::string> visited(std::string_view input) {
  platform::WireReader reader(input);
  const std::filesystem::path log = reader.text();
  const std::string name(reader.text());
  // The pause travels as a bare count of milliseconds, as visit() writes it.
  const std::chrono::milliseconds pause(reader.number());
  // Each line in one write, so that the lines of workers that run at once are never mixed.
  std::ofstream(log, std::ios::app) << "+" + name + "\n" << std::flush;
  std::this_thread::sleep_for(pause);
  std::ofstream(log, std::ios::app) << "-" + name + "\n" << std::flush;
  return name;
}

std::optional<std::string> echoed(std::string_view input) {
  std::fprintf(stderr, "echoed %zu bytes\n", input.size());
  return std::string(input);
}

}  // namespace

const platform::Work::Kind kVisitWork{"visit", visited, 10s, 64 << 20};
const platform::Work::Kind kEchoWork{"echo", echoed, 10s, 64 << 20};

std::string visit(const std::filesystem::path& log, std::string_view name, std::chrono::milliseconds pause) {
  platform::WireWriter input;
  input.put(log.string()).put(name).put(pause.count());
  return std::move(input).finish();
}

}  // namespace outside
