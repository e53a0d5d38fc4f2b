/*
 * Turns loosely typed JSON values and number texts into plain strings, ints and truth values, with
 * an empty text, 0 or false where there is nothing usable.
 */
#include "frame/values.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace frame {
namespace {

std::string textOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array()) return value.is_null() ? "" : value.dump();
  std::string text;
  // Recurses, so nested lists come out flat: [1,[2,null]] gives "1,2,".
  for (std::size_t i = 0; i < value.size(); ++i) text += (i > 0 ? "," : "") + textOf(value[i]);
  return text;
}

}  // namespace

int integerOf(std::string_view text) {
  // strtod skips leading blanks but stops at trailing ones, which would fail the full-length test
  // below.
  const std::string number(text.substr(0, text.find_last_not_of(" \t\r\n") + 1));
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // strtod also reads "inf" and "nan".
  if (end != number.c_str() + number.size() || number.find_first_of("nN") != number.npos) return 0;
  // Clamped before the cast, which is undefined out of range: "1e12" gives INT_MAX, "-3.9" gives
  // -3.
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string textAt(const nlohmann::json& record, const std::string& key) {
  return record.contains(key) ? textOf(record[key]) : "";
}

bool truthyAt(const nlohmann::json& record, const std::string& key) {
  if (!record.contains(key)) return false;
  const nlohmann::json& value = record[key];
  // The text "0" and an empty list count as true.
  return !(value.is_null() || value == false || value == 0 || value == "");
}

}  // namespace frame
