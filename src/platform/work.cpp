/*
 * Runs queued work on the caller's thread during poll(), holding only weak references, so a job
 * that its owner has dropped is skipped.
 */
#include "platform/work.h"

#include <algorithm>
#include <utility>

namespace platform {

Work::Job InlineWork::start(const Kind& kind, std::string input, Completion completion) {
  auto piece = std::make_shared<Piece>(Piece{&kind, std::move(input), std::move(completion)});
  pieces_.push_back(piece);
  return piece;
}

void InlineWork::poll() {
  // Those started by a completion wait for the next poll.
  for (const auto& entry : std::exchange(pieces_, {})) {
    // The lock keeps the piece alive even if its completion drops the job.
    const auto piece = entry.lock();
    if (!piece) continue;
    std::exchange(piece->completion, nullptr)(piece->kind->run(piece->input));
  }
}

bool InlineWork::busy() const {
  return std::ranges::any_of(pieces_, [](const auto& entry) { return !entry.expired(); });
}

}  // namespace platform
