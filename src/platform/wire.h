#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

/// Writes numbers and texts one after another, to be read back by a WireReader in the same order.
class WireWriter {
 public:
  WireWriter& put(std::integral auto number) {
    const auto wide = static_cast<std::int64_t>(number);
    bytes_.append(reinterpret_cast<const char*>(&wide), sizeof wide);
    return *this;
  }
  WireWriter& putReal(double real) { return put(std::bit_cast<std::int64_t>(real)); }
  WireWriter& put(std::string_view text) {
    put(static_cast<std::int64_t>(text.size()));
    bytes_.append(text);
    return *this;
  }

  std::string finish() && { return std::move(bytes_); }

 private:
  std::string bytes_;
};

/// Reads what a WireWriter wrote. Past the end, or at a length that does not fit, it reads 0 and "" and is no longer
/// ok(), so that a damaged message never reads outside its bytes.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : rest_(bytes) {}

  std::int64_t number() {
    std::int64_t number = 0;
    if (rest_.size() < sizeof number) return fail(), 0;
    std::memcpy(&number, rest_.data(), sizeof number);
    rest_.remove_prefix(sizeof number);
    return number;
  }
  double real() { return std::bit_cast<double>(number()); }
  std::string_view text() {
    const std::int64_t size = number();
    if (size < 0 || static_cast<std::uint64_t>(size) > rest_.size()) return fail(), std::string_view();
    const std::string_view text = rest_.substr(0, static_cast<std::size_t>(size));
    rest_.remove_prefix(text.size());
    return text;
  }

  /// Whether everything read so far was there.
  bool ok() const { return ok_; }

 private:
  void fail() {
    ok_ = false;
    rest_ = {};
  }

  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace platform
