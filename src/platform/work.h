#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Work on what came from outside the app: decoding a picture, reading an answer, building a page. None of it is done
/// by the thread that draws and takes taps, and every piece has a budget of time and memory; one that overruns it is
/// stopped and counts as failed, like a download that failed.
class Work {
 public:
  /// One kind of work, written once as a function from bytes to bytes, whatever does it.
  struct Kind {
    /// Says which kind a worker is to do.
    const char* name;
    /// Nothing for a failure.
    std::optional<std::string> (*run)(std::string_view input);
    /// From the start of the work to its result.
    std::chrono::milliseconds deadline;
    /// Beyond what the worker takes before it starts.
    std::size_t memory;
  };

  /// Is given nothing if the work failed or overran its budget.
  using Completion = std::function<void(std::optional<std::string>)>;

  /// Keeps a piece of work going. Once it is dropped, the work is stopped and the completion is never called.
  using Job = std::shared_ptr<void>;

  virtual ~Work() = default;

  /// The completion is called once, from a later poll(). It may start more work and drop any, its own included.
  [[nodiscard]] virtual Job start(const Kind& kind, std::string input, Completion completion) = 0;

  /// Takes the results that are ready, without waiting for any.
  virtual void poll() = 0;

  /// Whether some work is under way.
  virtual bool busy() const = 0;
};

/// Does each piece at the next poll, on the calling thread, with no budget: for players that must go the same way on
/// every run, and whose input is their own.
class InlineWork final : public Work {
 public:
  Job start(const Kind& kind, std::string input, Completion completion) override;
  void poll() override;
  bool busy() const override;

 private:
  struct Piece {
    const Kind* kind;
    std::string input;
    Completion completion;
  };
  std::vector<std::weak_ptr<Piece>> pieces_;
};

}  // namespace platform
