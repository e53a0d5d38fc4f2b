#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/clip_def.h"

namespace stage {

/// The package is missing or damaged. Its text is fit to show to the player.
class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Everything that goes into a package file. Clip 0 is the root.
struct PackageContents {
  std::vector<ClipDef> clips;
  std::vector<PictureDef> pictures;
  std::string picture_bytes;
};

/// The baked clips and pictures. The index is read at once; pictures stay on disk until they are asked for.
class Package {
 public:
  /// The file's name in the package folder.
  static constexpr const char* kFileName = "stage.pak";

  /// Throws PackageError.
  explicit Package(const std::filesystem::path& file);

  /// Replaces the file whole. Throws PackageError.
  static void write(const std::filesystem::path& file, PackageContents contents);

  const ClipDef& root() const { return clips_.front(); }
  const std::vector<ClipDef>& clips() const { return clips_; }
  const std::vector<PictureDef>& pictures() const { return pictures_; }

  /// A picture's WebP file. Any thread may ask. Throws PackageError.
  std::string pictureBytes(int index) const;

 private:
  std::string read(std::uint64_t offset, std::size_t size) const;
  [[noreturn]] void damaged() const;

  std::filesystem::path path_;
  mutable std::mutex file_mutex_;
  mutable std::ifstream file_;
  std::uint64_t pictures_start_ = 0;
  std::vector<ClipDef> clips_;
  std::vector<PictureDef> pictures_;
};

}  // namespace stage
