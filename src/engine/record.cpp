/*
 * Keeps a game's fields in one flat list of ints and turns them to and from JSON. A field enters
 * itself in the record when built, and finds its values there by index. Game code goes through get
 * and set, which tell the observer, while toJson reads the bare list, so a save does not count as
 * a rule's read. Restoring checks type and range, then stores through set.
 */
#include "engine/record.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// The whole text must be the number: "12a" and an empty text give nothing, as does a number too
// large for int.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Compares before narrowing, since a huge number could otherwise wrap into range: 4294967297 would
// become 1 in a 32-bit int.
std::optional<int> intWithin(const json& stored, int min, int max) {
  if (!stored.is_number_integer()) return std::nullopt;
  const double value = stored.get<double>();  // Any stored integer fits, however huge.
  return value >= min && value <= max ? std::optional(int(value)) : std::nullopt;
}

}  // namespace

// The record keeps a bare pointer, so the field must live for as long as the record is used.
Field::Field(Record& record, std::string name) : record_(record), name_(std::move(name)) {
  record.fields_.push_back(this);
}

const Field* Record::find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : *found;
}

void Record::write(json& stored) const {
  for (const Field* field : fields_) {
    if (field->saved()) stored[field->name()] = field->toJson();
  }
}

void Record::read(const json& stored) {
  for (Field* field : fields_) {
    if (const auto value = stored.find(field->name()); value != stored.end()) field->restore(*value);
  }
}

int Record::get(int index) const {
  if (observer != nullptr) observer->touched(index, drawings_ > 0);
  return values_[index];
}

void Record::set(int index, int value) {
  if (observer != nullptr) observer->touched(index, drawings_ > 0);
  values_[index] = value;
}

// Earlier indices stay valid, as the list grows only at its end. With 3 values present, a call for
// 4 returns 3 and the next call returns 7.
int Record::allocate(int count, int start) {
  values_.insert(values_.end(), count, start);
  return int(values_.size()) - count;
}

json Flag::toJson() const { return record_.values()[index_] != 0; }

void Flag::restore(const json& stored) {
  if (stored.is_boolean()) *this = stored.get<bool>();
}

json Counter::toJson() const { return record_.values()[index_]; }

void Counter::restore(const json& stored) {
  if (const auto value = intWithin(stored, form_.min, form_.max)) *this = *value;
}

Cells::Cells(Record& record, std::string name, Form form)
    : Field(record, std::move(name)), form_(std::move(form)), first_(record.allocate(form_.count, form_.start)) {}

int Cells::indexOf(int cell) const {
  if (cell < 1 || cell > size()) throw std::out_of_range(name() + " has no cell " + std::to_string(cell));
  return first_ + cell - 1;
}

void Cells::step(int cell, int by) {
  // Adding the number of values keeps the remainder from going negative: in a range of 0 to 9, 0
  // stepped by -1 gives (0 - 1 + 10) % 10 = 9.
  const int values = form_.max - form_.min + 1;
  set(cell, form_.min + ((*this)[cell] - form_.min + by + values) % values);
}

Code Cells::code() const {
  Code code;
  for (int cell = 1; cell <= size(); ++cell) {
    code.push_back(form_.texts.empty() ? std::to_string((*this)[cell]) : form_.texts.at((*this)[cell]));
  }
  return code;
}

json Cells::toJson() const {
  json list = json::array();
  for (int cell = 1; cell <= size(); ++cell) {
    const int value = record_.values()[indexOf(cell)];
    list.push_back(form_.texts.empty() ? json(value) : json(form_.texts.at(value)));
  }
  return list;
}

void Cells::restore(const json& stored) {
  // A list of another length is refused whole; otherwise a bad element leaves just its own cell
  // unchanged.
  if (!stored.is_array() || int(stored.size()) != size()) return;
  for (int cell = 1; cell <= size(); ++cell) {
    const json& element = stored[cell - 1];
    if (form_.texts.empty()) {
      if (const auto value = intWithin(element, form_.min, form_.max)) set(cell, *value);
    } else if (element.is_string()) {
      const auto text = std::ranges::find(form_.texts, element.get<std::string>());
      if (text != form_.texts.end()) set(cell, int(text - form_.texts.begin()));
    }
  }
}

void ItemStates::add(ItemKey key) {
  // An item added again keeps its index and state, so several slots can name it.
  if (!indices_.contains(key)) indices_[key] = record_.allocate(1, kNotGot);
}

int ItemStates::operator[](ItemKey key) const {
  const auto found = indices_.find(key);
  return found == indices_.end() ? kNotGot : record_.get(found->second);
}

json ItemStates::toJson() const {
  json list = json::array();
  for (const auto& [key, index] : indices_)
    list.push_back(std::string(key) + "=" + std::to_string(record_.values()[index]));
  return list;
}

void ItemStates::restore(const json& stored) {
  if (!stored.is_array()) return;
  for (const json& entry : stored) {
    if (!entry.is_string()) continue;
    const std::string_view text = entry.get_ref<const std::string&>();
    const std::size_t sign = text.find('=');
    if (sign == text.npos) continue;
    const auto item = indices_.find(text.substr(0, sign));
    // An unreadable state becomes kNotGot, which the range check below skips, so neither it nor
    // "key=0" resets an item.
    const int state = parseInt(text.substr(sign + 1)).value_or(kNotGot);
    if (item != indices_.end() && state >= kHeld && state <= kFurther) record_.set(item->second, state);
  }
}

Answer::Answer(Record& record, std::string name, std::initializer_list<std::string_view> patterns)
    : LevelData(record, std::move(name)) {
  for (const std::string_view pattern : patterns) {
    Code& code = patterns_.emplace_back();
    std::istringstream symbols{std::string(pattern)};
    // Two commas together give an empty symbol, so "4,,2" has three symbols, but a final comma
    // adds none.
    for (std::string symbol; std::getline(symbols, symbol, ',');) code.push_back(symbol);
  }
}

json Answer::toJson() const {
  json lists = json::array();
  for (const Code& pattern : patterns_) {
    json& list = lists.emplace_back(json::array());
    for (const std::string& symbol : pattern) {
      // Whole numbers lose their text form: "4,0,7,2" becomes [4,0,7,2], while "L,R,R" stays
      // strings. A lone pattern is returned without the outer list.
      const std::optional<int> number = parseInt(symbol);
      list.push_back(number ? json(*number) : json(symbol));
    }
  }
  return lists.size() == 1 ? lists[0] : lists;
}

json Table::toJson() const {
  json object = json::object();
  for (const auto& [key, value] : entries_) object[std::string(key)] = value;
  return object;
}

}  // namespace engine
