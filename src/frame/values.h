#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Lenient readings of what comes from the store and from the server, where a value may be of any type.

namespace frame {

/// The integer part of a number, held to the range of an int. 0 for a text that is not a number.
int integerOf(std::string_view text);

/// The value under `key` as text, a list's entries joined with commas. Empty if there is none.
std::string textAt(const nlohmann::json& record, const std::string& key);

/// False if `record` has no such key, or holds null, false, 0 or an empty text under it.
bool truthyAt(const nlohmann::json& record, const std::string& key);

}  // namespace frame
