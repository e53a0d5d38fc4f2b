#pragma once

#include <list>

#include "platform/http.h"

namespace outside {

/// Downloads that take a number of polls instead of time, and so go the same way on every run.
class CannedHttp final : public platform::Http {
 public:
  struct Reply {
    /// Nothing for a failure.
    std::optional<std::string> body;
    int polls = 1;
  };
  using Server = std::function<Reply(const std::string& url)>;

  explicit CannedHttp(Server server) : server_(std::move(server)) {}

  Download fetch(const Request& request, Completion completion) override;
  void poll() override;
  bool busy() const override { return !transfers_.empty(); }

 private:
  struct Transfer {
    std::string url;
    Reply reply;
    std::weak_ptr<Completion> completion;
  };

  Server server_;
  std::list<Transfer> transfers_;
};

}  // namespace outside
