#pragma once

#include <vector>

#include "platform/links.h"

namespace platform {

/// Notes the addresses that would have been opened.
class RecordingLinks final : public Links {
 public:
  std::vector<std::string> opened;

 private:
  void launch(const std::string& url) override { opened.push_back(url); }
};

}  // namespace platform
