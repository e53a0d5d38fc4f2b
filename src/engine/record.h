#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

// A game's data. Each field is declared once, with its name, range and start value; saving and restoring follow.

namespace engine {

/// Names an item, and labels its frame in the item bar and the item viewer. The text must outlive the game.
using ItemKey = std::string_view;

/// A lock's symbols in order, each as text: digits, letters, or nothing for an empty slot.
using Code = std::vector<std::string>;

class Record;

class Field {
 public:
  virtual ~Field() = default;
  Field(const Field&) = delete;

  const std::string& name() const { return name_; }
  /// Level data is set at every start and never saved.
  virtual bool saved() const { return true; }
  virtual nlohmann::json toJson() const = 0;
  /// Takes what is of the right type and in range, and leaves the rest as it is.
  virtual void restore(const nlohmann::json& stored) = 0;

 protected:
  Field(Record& record, std::string name);

  Record& record_;

 private:
  std::string name_;
};

/// Learns what a rule depends on, so that a search of the game need not try it again in states that agree on that.
class Observer {
 public:
  virtual ~Observer() = default;
  /// A value of the record was read or written.
  virtual void touched(int index, bool only_drawing) = 0;
  /// A rule asked whether this item is the selected one.
  virtual void selectionAsked(ItemKey item) = 0;
};

/// All of a game's fields. Their values lie end to end in one list, which is the whole of the game's lasting state.
class Record {
 public:
  /// While one exists, values are read only to draw something on which no rule depends.
  class Drawing {
   public:
    explicit Drawing(Record& record) : record_(record) { ++record_.drawings_; }
    ~Drawing() { --record_.drawings_; }

   private:
    Record& record_;
  };

  const std::vector<Field*>& fields() const { return fields_; }
  /// Null if there is none of that name.
  const Field* find(std::string_view name) const;

  /// Puts every saved field into the object, under its name.
  void write(nlohmann::json& stored) const;
  /// Restores every saved field that the object has.
  void read(const nlohmann::json& stored);

  const std::vector<int>& values() const { return values_; }
  int get(int index) const;
  void set(int index, int value);
  /// Makes room for a field's values, and gives the index of the first.
  int allocate(int count, int start);

  Observer* observer = nullptr;

 private:
  friend class Field;

  std::vector<Field*> fields_;
  std::vector<int> values_;
  int drawings_ = 0;
};

/// False at the start.
class Flag : public Field {
 public:
  Flag(Record& record, std::string name) : Field(record, std::move(name)), index_(record.allocate(1, 0)) {}

  operator bool() const { return record_.get(index_) != 0; }
  void operator=(bool value) { record_.set(index_, value ? 1 : 0); }

  nlohmann::json toJson() const override;
  void restore(const nlohmann::json& stored) override;

 private:
  const int index_;
};

class Counter : public Field {
 public:
  struct Form {
    int min = 0;
    int max = 0;
    int start = min;
  };

  Counter(Record& record, std::string name, Form form)
      : Field(record, std::move(name)), form_(form), index_(record.allocate(1, form.start)) {}

  operator int() const { return record_.get(index_); }
  void operator=(int value) { record_.set(index_, value); }
  int index() const { return index_; }

  nlohmann::json toJson() const override;
  void restore(const nlohmann::json& stored) override;

 private:
  const Form form_;
  const int index_;
};

/// A list of fixed length, such as a lock's saved input. Cells count from 1, as the names of their buttons do.
class Cells : public Field {
 public:
  struct Form {
    int count = 0;
    int min = 0;
    int max = 0;
    int start = min;
    /// If given, one for each value from 0 to `max`: the cells are saved and compared as these texts.
    std::vector<std::string> texts;
  };

  Cells(Record& record, std::string name, Form form);

  const Form& form() const { return form_; }
  int size() const { return form_.count; }
  int indexOf(int cell) const;
  int operator[](int cell) const { return record_.get(indexOf(cell)); }
  void set(int cell, int value) { record_.set(indexOf(cell), value); }
  /// One up or down, round from either end of the range to the other.
  void step(int cell, int by);
  Code code() const;

  nlohmann::json toJson() const override;
  void restore(const nlohmann::json& stored) override;

 private:
  const Form form_;
  const int first_;
};

/// The state of every item: 0 not got, 1 held, 2 used, 3 a further stage.
class ItemStates : public Field {
 public:
  static constexpr int kNotGot = 0;
  static constexpr int kHeld = 1;
  static constexpr int kUsed = 2;
  static constexpr int kFurther = 3;

  ItemStates(Record& record, std::string name) : Field(record, std::move(name)) {}

  void add(ItemKey key);
  /// Each item with the index of its state in the record.
  const std::map<ItemKey, int>& indices() const { return indices_; }
  /// An item that the game does not have is not got.
  int operator[](ItemKey key) const;
  /// Throws std::out_of_range for an item that the game does not have.
  void set(ItemKey key, int state) { record_.set(indices_.at(key), state); }

  /// A list of "key=state".
  nlohmann::json toJson() const override;
  void restore(const nlohmann::json& stored) override;

 private:
  std::map<ItemKey, int> indices_;
};

class LevelData : public Field {
 public:
  bool saved() const final { return false; }
  void restore(const nlohmann::json&) final {}

 protected:
  using Field::Field;
};

/// What opens a lock, written with commas: "4,0,7,2" or "L,R,R". A live device has several patterns.
class Answer : public LevelData {
 public:
  Answer(Record& record, std::string name, std::string_view answer) : Answer(record, std::move(name), {answer}) {}
  Answer(Record& record, std::string name, std::initializer_list<std::string_view> patterns);

  const std::vector<Code>& patterns() const { return patterns_; }
  std::size_t size() const { return patterns_.front().size(); }
  /// Patterns count from 0.
  bool matches(const Code& input, int pattern = 0) const { return input == patterns_.at(pattern); }
  bool matches(const Cells& input, int pattern = 0) const { return matches(input.code(), pattern); }

  nlohmann::json toJson() const override;

 private:
  std::vector<Code> patterns_;
};

/// Numbers by name, such as weights.
class Table : public LevelData {
 public:
  Table(Record& record, std::string name, std::map<std::string_view, int> entries)
      : LevelData(record, std::move(name)), entries_(std::move(entries)) {}

  int operator[](std::string_view key) const { return entries_.at(key); }
  nlohmann::json toJson() const override;

 private:
  const std::map<std::string_view, int> entries_;
};

}  // namespace engine
