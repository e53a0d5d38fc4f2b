/*
 * Turns clip and picture definitions into bytes and back by passing the same field lists to a
 * writer that appends and a reader that consumes. The transfer overloads recurse from structs
 * through sequences and optionals down to raw copies. Fields carry no tags, so the order of
 * arguments in each list is the format, and changing it makes bytes written earlier unreadable.
 * The reader only views its bytes, which must outlive it.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "stage/clip_def.h"

// The byte form of the package's index. One `transfer` per type serves both writing and reading, so the two cannot
// drift apart. A package is baked on the machine that runs it, so numbers keep their native form.

namespace stage {

/// 64-bit FNV-1a.
inline std::uint64_t checksumOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

class ArchiveWriter {
 public:
  void raw(void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
  // Has nothing to check when writing, but lets transfer make the same call on either archive.
  void expect(std::size_t) const {}

  std::string bytes;
};

class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

  void raw(void* data, std::size_t size) {
    // Checked before the copy, so that short input throws with nothing consumed.
    expect(size);
    std::memcpy(data, rest_.data(), size);
    rest_.remove_prefix(size);
  }
  /// Throws std::out_of_range unless that many bytes are left.
  void expect(std::size_t size) const {
    if (size > rest_.size()) throw std::out_of_range("archive ends early");
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

template <class Archive, class... Values>
requires(sizeof...(Values) > 1) void transfer(Archive& archive, Values&... values);

template <class Archive, class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Point> || std::is_same_v<T, Rect> ||
    std::is_same_v<T, Pose> || std::is_same_v<T, FrameSpan>
void transfer(Archive& archive, T& value) { archive.raw(&value, sizeof value); }

template <class Archive, class Sequence>
requires requires(Sequence sequence) { sequence.resize(0); }
void transfer(Archive& archive, Sequence& sequence) {
  auto count = static_cast<std::uint32_t>(sequence.size());
  transfer(archive, count);
  // Each element takes at least one byte, so a count larger than what is left is refused before
  // resize allocates for it.
  archive.expect(count);
  sequence.resize(count);
  // Elements of one byte go as a block: "abc" takes four bytes of count and three of text.
  if constexpr (sizeof sequence[0] == 1) {
    if (count > 0) archive.raw(sequence.data(), count);
  } else {
    for (auto& element : sequence) transfer(archive, element);
  }
}

template <class Archive, class T>
void transfer(Archive& archive, std::optional<T>& value) {
  bool present = value.has_value();
  transfer(archive, present);
  // When reading, emplace makes the value to fill. A false flag leaves the optional untouched, so
  // it must start empty.
  if (present) transfer(archive, value ? *value : value.emplace());
}

template <class Archive>
void transfer(Archive& archive, PictureDef& p) {
  transfer(archive, p.width, p.height, p.opaque, p.hit_mask.columns, p.hit_mask.bits, p.hit_mask.uniform, p.offset,
           p.size, p.checksum);
}

template <class Archive>
void transfer(Archive& archive, Keyframe& key) {
  transfer(archive, key.frame, key.pose, key.ease);
}

template <class Archive>
void transfer(Archive& archive, Label& label) {
  transfer(archive, label.name, label.frame);
}

template <class Archive>
void transfer(Archive& archive, Layer& layer) {
  transfer(archive, layer.kind, layer.index, layer.rect, layer.frames);
}

template <class Archive>
void transfer(Archive& archive, ClipDef& c) {
  transfer(archive, c.name, c.symbol, c.source, c.origin, c.frame_count, c.labels, c.play, c.follows_parent, c.tween,
           c.pivot, c.mask, c.hit_area, c.takes_pointer, c.button, c.anonymous, c.layers);
}

// Goes from left to right, as a comma fold guarantees. The lower limit of two leaves a single
// value to the overload for its own type.
template <class Archive, class... Values>
requires(sizeof...(Values) > 1) void transfer(Archive& archive, Values&... values) { (transfer(archive, values), ...); }

}  // namespace stage
