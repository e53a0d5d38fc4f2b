#pragma once

#include <string>

#include "platform/url.h"

namespace platform {

/// Opens addresses outside the app, in the browser or the app store.
class Links {
 public:
  virtual ~Links() = default;

  /// Opens an http, https or market address, and ignores any other. Nothing is reported back.
  void open(const std::string& url) {
    if (isOpenableAddress(url)) launch(url);
  }

 private:
  virtual void launch(const std::string& url) = 0;
};

}  // namespace platform
