#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/curl_http.h"
#include "platform/work.h"

namespace outside {

/// An HTTPS server on loopback, with a certificate of its own making, or a plain HTTP one. A path that is not served
/// answers 404.
class WebServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    /// For a redirect.
    std::string location;
    /// Says nothing until the path is served otherwise, or the server goes.
    bool stall = false;
    /// Sends the body in pieces, evenly over this time: a tenth of a second apart, or a byte at a time if it is short.
    std::chrono::milliseconds spread{0};
  };

  struct Request {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string body;
  };

  explicit WebServer(bool secure = true);
  ~WebServer();

  /// "https://127.0.0.1:PORT", or "http://"
  std::string host() const;

  /// Options under which this server's certificate is trusted.
  platform::HttpOptions trusted() const;

  void serve(const std::string& path, Reply reply);

  /// Those so far whose target begins with `prefix`, in order.
  std::vector<Request> requests(const std::string& prefix = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool secure_ = true;
};

/// Polls until every download, and the work on what they brought, is over.
void finishDownloads(platform::Http& http, platform::Work& work);
void finishDownloads(platform::Http& http);

}  // namespace outside
