#pragma once

#include <chrono>
#include <vector>

#include "platform/http.h"

namespace platform {

struct HttpOptions {
  /// A file of certificates to trust in place of the system's.
  std::string trusted_certificates;
  std::size_t largest_answer = 4 << 20;
  std::chrono::milliseconds longest_silence{4000};
  /// Ends a download that trickles on for ever.
  std::chrono::milliseconds longest_download{20000};
};

/// Downloads through libcurl's multi interface, on a thread of its own, which is not started until the first request:
/// a secure connection's handshake alone takes milliseconds, and a page's pictures come over a dozen at once.
class CurlHttp final : public Http {
 public:
  explicit CurlHttp(HttpOptions options = {}) : options_(std::move(options)) {}
  CurlHttp(const CurlHttp&) = delete;
  ~CurlHttp() override;

  Download fetch(const Request& request, Completion completion) override;
  void poll() override;
  bool busy() const override;

 private:
  struct Network;
  struct State;
  class Transfer;

  HttpOptions options_;
  std::shared_ptr<Network> network_;
  std::vector<std::weak_ptr<Transfer>> transfers_;
};

}  // namespace platform
