/*
 * Answers downloads from a server function and counts polls instead of time. The reply is fixed
 * when fetch is called, and poll delivers it once its count has run out.
 */
#include "outside/canned_http.h"

namespace outside {

platform::Http::Download CannedHttp::fetch(const Request& request, Completion completion) {
  auto download = std::make_shared<Completion>(std::move(completion));
  transfers_.push_back({request.url, server_(request.url), download});
  // The transfer keeps just a weak pointer, so dropping this handle cancels the download.
  return download;
}

void CannedHttp::poll() {
  std::list<Transfer> polled;
  // Swapping the list out first lets a completion call fetch during the loop; the new transfer
  // waits for the next poll.
  polled.swap(transfers_);
  for (Transfer& transfer : polled) {
    const std::shared_ptr<Completion> completion = transfer.completion.lock();
    if (!completion) continue;
    // A reply with polls = 1 arrives at the first poll, one with 3 at the third.
    if (--transfer.reply.polls > 0) {
      transfers_.push_back(std::move(transfer));
    } else if (transfer.reply.body) {
      (*completion)(Answer{*transfer.reply.body, transfer.url});
    } else {
      (*completion)(std::nullopt);
    }
  }
}

}  // namespace outside
