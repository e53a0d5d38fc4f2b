#pragma once

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/store.h"

namespace platform {

/// Reads the text of a store into `data`. False, with `data` untouched, unless it is one JSON object of sane depth.
bool parseStore(std::string_view text, nlohmann::json& data);

/// The system calls by which a FileStore changes the disk. A test puts failing ones in their place.
struct FileCalls {
  std::function<int(const char* path)> create;
  std::function<ssize_t(int file, const void* bytes, std::size_t count)> write;
  std::function<int(int file)> sync;
  std::function<int(const char* from, const char* to)> rename;

  static FileCalls system();
};

/// A store in one file, which a flush replaces in one step.
///
/// No file is ever lost to it. One that cannot be parsed is set aside as "store.json.damaged-1", or the next free
/// number, and the store starts empty. If it cannot be read or set aside, the store starts empty and flushes fail.
class FileStore final : public Store {
 public:
  /// Makes the folder if need be. Throws std::runtime_error if another FileStore, in any process, has that folder.
  explicit FileStore(std::filesystem::path file, FileCalls calls = FileCalls::system());
  ~FileStore() override;

  nlohmann::json& data() override { return *data_; }
  bool flush() override;

 private:
  enum class Claim { held, taken_by_another, unreachable };

  Claim claimFolder();
  bool load();
  bool setAside();
  bool writeSynced(const std::filesystem::path& path, std::string_view text);

  std::filesystem::path file_;
  FileCalls calls_;
  std::unique_ptr<nlohmann::json> data_;
  int folder_ = -1;
  bool may_replace_ = false;
};

}  // namespace platform
