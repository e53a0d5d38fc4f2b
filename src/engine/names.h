#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "stage/clip.h"

namespace engine {

using stage::Clip;
using Action = std::function<void()>;

/// A name with its "#" filled in: nameOf("keta4_n#_btn", "3").
inline std::string nameOf(std::string_view pattern, std::string_view filling) {
  std::string name(pattern);
  const std::size_t at = name.find('#');
  return at == name.npos ? name : name.replace(at, 1, filling);
}

inline std::string nameOf(std::string_view pattern, int number) { return nameOf(pattern, std::to_string(number)); }

/// Which of the numbers `first` to `last` makes `name` of the pattern, if any.
inline std::optional<int> numberIn(std::string_view name, std::string_view pattern, int first, int last) {
  for (int number = first; number <= last && !pattern.empty(); ++number) {
    if (name == nameOf(pattern, number)) return number;
  }
  return std::nullopt;
}

}  // namespace engine
