#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Downloads that never block. Only http and https are spoken, a redirect leads only to https, certificates are
/// checked, an answer's size is bounded, and a silent server is given up within five seconds.
class Http {
 public:
  struct Request {
    std::string url;
    /// A form-encoded body, which makes the request a POST.
    std::optional<std::string> form;
  };

  struct Answer {
    std::string body;
    /// Where the answer came from, after redirects.
    std::string url;
  };

  /// Is given nothing for a failure of any kind, a status outside 200 to 299 included.
  using Completion = std::function<void(std::optional<Answer>)>;

  /// Keeps a download going. Once it is dropped, the completion is never called.
  using Download = std::shared_ptr<void>;

  virtual ~Http() = default;

  /// The completion is called once, from a later poll(). It may start downloads and drop any, its own included.
  [[nodiscard]] virtual Download fetch(const Request& request, Completion completion) = 0;

  /// Moves the downloads on and completes those that are over.
  virtual void poll() = 0;

  /// Whether poll() has anything left to do.
  virtual bool busy() const = 0;
};

}  // namespace platform
