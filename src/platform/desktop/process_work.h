#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>

#include "platform/work.h"

namespace platform {

/// Does each piece of work in a worker process of its own: a small program that starts afresh, with none of the app's
/// threads, sets its own limit of memory, does the one piece and ends. Libraries that cannot be interrupted from inside
/// are stopped so: the worker is killed at its deadline, which runs from its start. Only a few run at once, since each
/// may take its whole budget of memory; the rest wait their turn in the order they came. A worker's input is handed
/// over a part at each poll, and its result read as it comes, without waiting. What a worker writes to its standard
/// error goes nowhere, since a decoder can write a line for each flaw of a file that is made of flaws.
class ProcessWork final : public Work {
 public:
  /// `program` runs serveWork() with the same kinds. `deadline` and `memory`, if given, stand for every kind's own. No
  /// more than `at_once` workers run together: three hold what workers take together to a few hundred megabytes at the
  /// worst, while a boot's pieces, which take milliseconds each, hardly wait.
  explicit ProcessWork(std::filesystem::path program, std::optional<std::chrono::milliseconds> deadline = {},
                       std::optional<std::size_t> memory = {}, std::size_t at_once = 3);

  /// Whether a worker can be held to its memory: not under the sanitizers, whose shadow takes terabytes of addresses.
  static bool limitsMemory();
  /// Whether a worker's standard error is the app's: only under the sanitizers, whose reports are to be seen.
  static bool showsErrors();
  ProcessWork(const ProcessWork&) = delete;
  ~ProcessWork() override;

  Job start(const Kind& kind, std::string input, Completion completion) override;
  void poll() override;
  bool busy() const override;

 private:
  class Worker;

  /// Starts those that wait, first come first, while there is room.
  void startWaiting();

  std::filesystem::path program_;
  std::optional<std::chrono::milliseconds> deadline_;
  std::optional<std::size_t> memory_;
  std::size_t at_once_;
  /// In the order they came.
  std::vector<std::weak_ptr<Worker>> workers_;
  /// Workers that have ended or been killed, and are yet to be waited for.
  std::shared_ptr<std::vector<pid_t>> ending_ = std::make_shared<std::vector<pid_t>>();
};

/// The whole of the worker program: does the kind that its first argument names, on its standard input, and writes the
/// result to its standard output. A second argument is the memory that it may take, in place of the kind's own. Exits
/// with 0 if it has written a result.
int serveWork(int argc, char** argv, std::initializer_list<const Work::Kind*> kinds);

}  // namespace platform
