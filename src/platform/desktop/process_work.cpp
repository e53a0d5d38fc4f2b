#include "platform/desktop/process_work.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/wire.h"

extern char** environ;

namespace platform {
namespace {

using Time = std::chrono::steady_clock;

/// The most that a result may be: a page's picture at twice its size, with room to spare.
constexpr std::size_t kLargestResult = 32 << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

/// A write to a worker that may have gone, whose signal for it would end the app: the signal is held back meanwhile,
/// and one that this write raised is taken before it is let through.
ssize_t writeQuietly(int fd, std::string_view bytes) {
  sigset_t broken_pipe, held;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &broken_pipe, &held);
  sigset_t pending;
  const bool was_pending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  const ssize_t written = write(fd, bytes.data(), bytes.size());
  const int error = errno;
  if (written < 0 && error == EPIPE && !was_pending) {
    constexpr timespec kAtOnce{};
    sigtimedwait(&broken_pipe, nullptr, &kAtOnce);
  }
  pthread_sigmask(SIG_SETMASK, &held, nullptr);
  errno = error;
  return written;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// The address space that the program has taken so far, its libraries included.
std::size_t addressSpace() {
  unsigned long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void limit(int resource, rlim_t most) {
  const rlimit bound{most, most};
  setrlimit(resource, &bound);
}

}  // namespace

class ProcessWork::Worker {
 public:
  Worker(std::shared_ptr<std::vector<pid_t>> ending, const Kind& kind, std::string input, Completion completion)
      : ending_(std::move(ending)), kind_(kind), input_(std::move(input)), completion_(std::move(completion)) {}

  Worker(const Worker&) = delete;
  ~Worker() { end(); }

  bool waiting() const { return !started_ && !completed(); }
  bool running() const { return started_ && !completed(); }
  bool completed() const { return !completion_; }

  /// A worker that cannot start fails at the next poll, as one that starts and fails would.
  void start(const ProcessWork& owner) {
    started_ = true;
    deadline_ = Time::now() + owner.deadline_.value_or(kind_.deadline);
    int given[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (pipe2(given, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0) {
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_adddup2(&actions, given[0], STDIN_FILENO);
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      if (!showsErrors()) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
      const std::string program = owner.program_;
      const std::string memory = owner.memory_ ? std::to_string(*owner.memory_) : "";
      char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(kind_.name),
                                 memory.empty() ? nullptr : const_cast<char*>(memory.c_str()), nullptr};
      if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ) != 0) pid_ = -1;
      posix_spawn_file_actions_destroy(&actions);
    }
    for (const int unused : {given[0], out[1]}) {
      if (unused >= 0) close(unused);
    }
    given_ = given[1];
    result_ = out[0];
    if (pid_ < 0) return end();
    // The worker's ends stay blocking.
    fcntl(given_, F_SETFL, O_NONBLOCK);
    fcntl(result_, F_SETFL, O_NONBLOCK);
    fcntl(given_, F_SETPIPE_SZ, kFeed);
    feed();
  }

  void abandon() {
    completion_ = nullptr;
    end();
  }

  void completeIfOver() {
    if (!running()) return;
    feed();
    const bool over = result_ < 0 || readSome() || Time::now() >= deadline_;
    if (!over) return;
    std::optional<std::string> result = takeResult();
    end();
    std::exchange(completion_, nullptr)(std::move(result));
  }

 private:
  /// The most that is handed to a worker at a time: what a pipe can be made to hold, which is written in a fraction of
  /// a millisecond, and at 24 polls a second hands over the largest page in two seconds.
  static constexpr std::size_t kFeed = 1 << 20;

  /// Writes as much as the worker has room for, and lets the input go once it is all given.
  void feed() {
    if (given_ < 0) return;
    const ssize_t written = writeQuietly(given_, std::string_view(input_).substr(given_count_, kFeed));
    if (written > 0) given_count_ += static_cast<std::size_t>(written);
    // A worker that has gone fails when its result is read.
    if (given_count_ == input_.size() || (written < 0 && errno != EAGAIN && errno != EINTR)) {
      close(std::exchange(given_, -1));
      std::string().swap(input_);
    }
  }

  /// Reads what has come, and says whether the worker has closed its end.
  bool readSome() {
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = read(result_, buffer, sizeof buffer);
      if (count > 0 && bytes_.size() + static_cast<std::size_t>(count) <= kLargestResult + sizeof(std::int64_t)) {
        bytes_.append(buffer, static_cast<std::size_t>(count));
        continue;
      }
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && errno == EAGAIN) return false;
      closed_ = count == 0;
      return true;  // Closed, too long, or broken.
    }
  }

  /// Whole, or nothing: a worker that died on the way leaves part of it.
  std::optional<std::string> takeResult() {
    if (!closed_) return std::nullopt;
    WireReader reader(bytes_);
    const std::string_view result = reader.text();
    if (!reader.ok() || result.size() + sizeof(std::int64_t) != bytes_.size()) return std::nullopt;
    bytes_.erase(0, sizeof(std::int64_t));
    return std::move(bytes_);
  }

  /// Kills the worker if it has not ended, and leaves it to be waited for, since that takes a moment.
  void end() {
    for (int* pipe : {&given_, &result_}) {
      if (*pipe >= 0) close(std::exchange(*pipe, -1));
    }
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    ending_->push_back(std::exchange(pid_, -1));
  }

  std::shared_ptr<std::vector<pid_t>> ending_;
  const Kind& kind_;
  std::string input_;
  Completion completion_;
  bool started_ = false;
  Time::time_point deadline_;
  pid_t pid_ = -1;
  int given_ = -1;
  std::size_t given_count_ = 0;
  int result_ = -1;
  std::string bytes_;
  bool closed_ = false;
};

ProcessWork::ProcessWork(std::filesystem::path program, std::optional<std::chrono::milliseconds> deadline,
                         std::optional<std::size_t> memory, std::size_t at_once)
    : program_(std::move(program)), deadline_(deadline), memory_(memory), at_once_(std::max<std::size_t>(at_once, 1)) {}

bool ProcessWork::limitsMemory() { return !kSanitized; }

bool ProcessWork::showsErrors() { return kSanitized; }

ProcessWork::~ProcessWork() {
  for (const auto& entry : workers_) {
    if (const auto worker = entry.lock()) worker->abandon();
  }
  for (const pid_t pid : *ending_) waitpid(pid, nullptr, 0);
}

Work::Job ProcessWork::start(const Kind& kind, std::string input, Completion completion) {
  auto worker = std::make_shared<Worker>(ending_, kind, std::move(input), std::move(completion));
  workers_.push_back(worker);
  startWaiting();
  return worker;
}

void ProcessWork::poll() {
  // Over a copy, since a completion may start more.
  for (const auto& entry : std::vector(workers_)) {
    if (const auto worker = entry.lock()) worker->completeIfOver();
  }
  std::erase_if(workers_, [](const auto& entry) { return entry.expired() || entry.lock()->completed(); });
  startWaiting();
  std::erase_if(*ending_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void ProcessWork::startWaiting() {
  std::vector<std::shared_ptr<Worker>> waiting;
  std::size_t running = 0;
  for (const auto& entry : workers_) {
    const auto worker = entry.lock();
    if (worker && worker->running()) ++running;
    if (worker && worker->waiting()) waiting.push_back(worker);
  }
  for (std::size_t i = 0; i < waiting.size() && running + i < at_once_; ++i) waiting[i]->start(*this);
}

bool ProcessWork::busy() const {
  return std::ranges::any_of(workers_, [](const auto& entry) { return !entry.expired(); });
}

int serveWork(int argc, char** argv, std::initializer_list<const Work::Kind*> kinds) {
  // Dies with the app, which alone would stop it otherwise.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const auto kind = std::ranges::find_if(
      kinds, [&](const Work::Kind* each) { return (argc == 2 || argc == 3) && std::strcmp(each->name, argv[1]) == 0; });
  if (kind == kinds.end()) {
    std::fprintf(stderr, "%s: this program works only for the game\n", argc > 0 ? argv[0] : "");
    return 2;
  }
  limit(RLIMIT_CORE, 0);
  // In case the app can no longer kill it.
  limit(RLIMIT_CPU, static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>((*kind)->deadline).count() + 1));
  // The sanitizers' shadow takes terabytes of addresses, which it never uses.
  const std::size_t memory = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : (*kind)->memory;
  if (!kSanitized) limit(RLIMIT_AS, addressSpace() + memory);

  std::string input;
  char buffer[1 << 16];
  for (ssize_t count; (count = read(STDIN_FILENO, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return 1;
    input.append(buffer, static_cast<std::size_t>(count));
  }
  const std::optional<std::string> result = (*kind)->run(input);
  if (!result || result->size() > kLargestResult) return 1;
  // The length before the result, which is written as it is rather than copied after it.
  WireWriter length;
  length.put(result->size());
  return writeAll(STDOUT_FILENO, std::move(length).finish()) && writeAll(STDOUT_FILENO, *result) ? 0 : 1;
}

}  // namespace platform
