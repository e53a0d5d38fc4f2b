/*
 * Changes a few values in a store that parses, and returns any other text as it came. Each round
 * lists all values at every depth, picks one and replaces it, mostly by one of its own kind, so
 * that the result is still JSON.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "fuzz/targets.h"
#include "platform/desktop/file_store.h"

namespace fuzz {
namespace {

using nlohmann::json;

void collect(json& holder, std::vector<json*>& values) {
  for (json& value : holder) {
    values.push_back(&value);
    if (value.is_structured()) collect(value, values);
  }
}

/// Mostly of the same kind, and so likely to pass the range checks.
json otherThan(const json& value, const json& neighbour, std::mt19937& random) {
  static const json kOdd = json::parse(R"([null, true, -1, 0.5, 2147483648, 1e300, "", "=", "1,1", [], [[1]], {}])");
  if (random() % 6 == 0) return kOdd[random() % kOdd.size()];
  if (value.is_boolean()) return value == false;
  if (value.is_number()) return int(random() % 12) - 1;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (const std::size_t sign = text.find('='); sign != text.npos) {
      // "key=3" keeps its name and gets a number from 0 to 4.
      return text.substr(0, sign + 1) + std::to_string(random() % 5);
    }
  }
  // Other strings and null take the neighbour's value; lists and objects stay.
  return value.is_primitive() ? neighbour : value;
}

}  // namespace

std::string withOtherValues(std::string_view store_text, unsigned seed) {
  json store;
  if (!platform::parseStore(store_text, store) || store.empty()) return std::string(store_text);
  std::mt19937 random(seed);
  for (int changes = 1 << random() % 5; changes > 0; --changes) {
    // Listed anew each round, because a replacement may destroy values that old pointers lead to.
    std::vector<json*> values;
    collect(store, values);
    const std::size_t at = random() % values.size();
    *values[at] = otherThan(*values[at], *values[(at + 1) % values.size()], random);
  }
  return store.dump();
}

}  // namespace fuzz
