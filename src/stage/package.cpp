/*
 * Reads and writes the package file. Opening it checks the header against the file's real size,
 * then the index against its checksum, and only then unpacks the clip and picture tables. Picture
 * bytes are fetched later, one picture at a time, each with a checksum of its own. Reading and
 * writing both list the tables through transfer, in the same order.
 */
#include "stage/package.h"

#include "stage/archive.h"

namespace stage {
namespace {

/// The file is this header, the index, then the pictures' WebP files end to end.
struct Header {
  static constexpr std::uint64_t kMagic = 0x01'4f'56'55'54'52'41'54;  // "TARTUVO" and the format's version

  // The struct goes to and from the file as raw memory, so the order and width of these four
  // fields are part of the format.
  std::uint64_t magic = kMagic;
  std::uint64_t index_size = 0;
  std::uint64_t index_checksum = 0;
  std::uint64_t pictures_size = 0;
};

}  // namespace

Package::Package(const std::filesystem::path& file) : path_(file), file_(file, std::ios::binary) {
  std::error_code error;
  const std::uint64_t file_size = std::filesystem::file_size(file, error);
  if (error || !file_) throw PackageError("The game's package is missing: " + file.string());

  Header header;
  std::memcpy(&header, read(0, sizeof header).data(), sizeof header);
  pictures_start_ = sizeof header + header.index_size;
  // Sizes are checked before the index is read, since read() allocates what it is asked for. With
  // a 32-byte header, an index of 100 and pictures of 1000, the file must have exactly 1132 bytes.
  if (header.magic != Header::kMagic || header.index_size > file_size ||
      pictures_start_ + header.pictures_size != file_size) {
    damaged();
  }

  const std::string index = read(sizeof header, header.index_size);
  if (checksumOf(index) != header.index_checksum) damaged();
  ArchiveReader reader(index);
  transfer(reader, clips_, pictures_);
}

void Package::write(const std::filesystem::path& file, PackageContents contents) {
  ArchiveWriter index;
  transfer(index, contents.clips, contents.pictures);
  const Header header{.index_size = index.bytes.size(),
                      .index_checksum = checksumOf(index.bytes),
                      .pictures_size = contents.picture_bytes.size()};

  // Writing beside the target and renaming at the end leaves an existing package untouched if the
  // writing fails.
  const std::filesystem::path unfinished = file.string() + ".part";
  std::ofstream out(unfinished, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header) << index.bytes << contents.picture_bytes;
  // Closing flushes the last bytes, so the check after it also catches their failure.
  out.close();
  if (!out) throw PackageError("Cannot write " + file.string());
  std::filesystem::rename(unfinished, file);
}

std::string Package::pictureBytes(int index) const {
  const PictureDef& picture = pictures_[index];
  std::string bytes = read(pictures_start_ + picture.offset, picture.size);
  if (checksumOf(bytes) != picture.checksum) damaged();
  return bytes;
}

std::string Package::read(std::uint64_t offset, std::size_t size) const {
  std::string bytes(size, '\0');
  // Seeking and reading share one file position, so the lock must span both.
  const std::lock_guard lock(file_mutex_);
  if (!file_.seekg(offset).read(bytes.data(), size)) damaged();
  return bytes;
}

void Package::damaged() const { throw PackageError("The game's package is damaged: " + path_.string()); }

}  // namespace stage
