#include "platform/desktop/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

/// Writing and copying JSON recurse, so a file nested without end would overflow the stack later on.
constexpr int kDeepestNesting = 32;

bool nestedWithin(const nlohmann::json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 &&
         std::all_of(value.begin(), value.end(), [&](const auto& child) { return nestedWithin(child, levels - 1); });
}

bool readAll(int file, std::string& text) {
  char block[16384];
  ssize_t count = 0;
  while ((count = TEMP_FAILURE_RETRY(read(file, block, sizeof block))) > 0) text.append(block, count);
  return count == 0;
}

}  // namespace

bool parseStore(std::string_view text, nlohmann::json& data) {
  auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object() || !nestedWithin(parsed, kDeepestNesting)) return false;
  data = std::move(parsed);
  return true;
}

FileCalls FileCalls::system() {
  return {.create = [](const char* path) { return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); },
          .write = ::write,
          .sync = ::fsync,
          .rename = ::rename};
}

FileStore::FileStore(std::filesystem::path file, FileCalls calls)
    : file_(std::filesystem::absolute(file)),
      calls_(std::move(calls)),
      data_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
  if (claimFolder() == Claim::taken_by_another) {
    throw std::runtime_error("another copy is already running on the saves in " + file_.parent_path().string());
  }
  may_replace_ = load();
}

FileStore::~FileStore() {
  if (folder_ >= 0) close(folder_);
}

bool FileStore::flush() {
  if (!may_replace_) return false;
  // A folder that could not be made at the start may be there now, but a store in it is not the one that was loaded.
  if (folder_ < 0 && (access(file_.c_str(), F_OK) == 0 || claimFolder() != Claim::held)) return false;

  const std::filesystem::path temporary = file_.string() + ".new";
  const std::string text = data_->dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (!writeSynced(temporary, text) || calls_.rename(temporary.c_str(), file_.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return calls_.sync(folder_) == 0;
}

/// The lock is on the folder, since every flush replaces the file. It ends with the process, however that ends.
FileStore::Claim FileStore::claimFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  const int folder = open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return Claim::unreachable;
  if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folder);
    return Claim::taken_by_another;
  }
  folder_ = folder;
  return Claim::held;
}

/// Returns whether nothing would be lost by replacing the file.
bool FileStore::load() {
  const int file = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno == ENOENT || errno == ENOTDIR;
  std::string text;
  const bool read = readAll(file, text);
  close(file);
  return read && (parseStore(text, *data_) || setAside());
}

bool FileStore::setAside() {
  for (int number = 1;; ++number) {
    const std::string name = file_.string() + ".damaged-" + std::to_string(number);
    if (access(name.c_str(), F_OK) != 0) return calls_.rename(file_.c_str(), name.c_str()) == 0;
  }
}

bool FileStore::writeSynced(const std::filesystem::path& path, std::string_view text) {
  const int file = calls_.create(path.c_str());
  if (file < 0) return false;
  while (!text.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(calls_.write(file, text.data(), text.size()));
    if (count <= 0) break;
    text.remove_prefix(count);
  }
  const bool synced = text.empty() && calls_.sync(file) == 0;
  return close(file) == 0 && synced;
}

}  // namespace platform
