#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace outside {

/// Takes what the test and the processes that it starts write to the standard error meanwhile, in place of the
/// terminal.
class CaughtErrors {
 public:
  CaughtErrors() : file_(std::tmpfile()), terminal_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
  }
  CaughtErrors(const CaughtErrors&) = delete;
  ~CaughtErrors() {
    std::fflush(stderr);
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
    std::fclose(file_);
  }

  /// How much has been written so far.
  std::size_t bytes() const {
    std::fflush(stderr);
    return static_cast<std::size_t>(std::max<off_t>(lseek(fileno(file_), 0, SEEK_END), 0));
  }

  /// What has been written so far, up to a page of it.
  std::string text() const {
    std::fflush(stderr);
    std::string text(4096, 0);
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(pread(fileno(file_), text.data(), text.size(), 0), 0)));
    return text;
  }

 private:
  std::FILE* file_;
  int terminal_;
};

}  // namespace outside
