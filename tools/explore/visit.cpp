/*
 * Plays one entrance from one state and gathers what can come of it: the values it depended on,
 * the exits and the troubles. An entrance with neither target nor item is a look round the room;
 * otherwise run() takes routes of moves from a queue, and expand() tries each target, fitting item
 * and lock setting at a route's end. attempt() plays the result, checks it, and makes it an exit
 * or a longer route. The rig is shared and holds one position, so goTo() replays a route from the
 * start whenever standing_at_ says the rig is elsewhere.
 */
#include "explore/visit.h"

#include <deque>
#include <map>

#include "engine/item_viewer.h"
#include "engine/locks/lock.h"

namespace explore {
namespace {

using engine::ItemKey;
using engine::ItemStates;

/// A run of values in the record: a lock's saved input, or a list of like things.
struct Row {
  int first = 0;
  int count = 0;
  int values = 0;              ///< How many a cell can take.
  std::vector<State> anchors;  ///< A lock's start and answers. None for like things.

  State in(const State& state) const { return {state.begin() + first, state.begin() + first + count}; }
  bool holds(int index) const { return index >= first && index < first + count; }

  // Each cell is compared with the same cell of all anchors, not with one anchor as a whole. With
  // anchors 0 0 0 and 1 2 3, the cells 1 0 3 have none wrong and 1 5 3 have one. Without anchors
  // every cell would count as wrong, so callers ask for anchors first.
  int wrongCells(const State& state) const {
    int wrong = 0;
    for (int cell = 0; cell < count; ++cell) {
      wrong += std::ranges::none_of(anchors, [&](const State& anchor) { return anchor[cell] == state[first + cell]; });
    }
    return wrong;
  }
};

std::vector<Row> rowsOf(const engine::Record& record, const Rules& rules) {
  std::vector<Row> rows;
  for (const engine::Field* field : record.fields()) {
    const auto* cells = dynamic_cast<const engine::Cells*>(field);
    if (cells == nullptr) continue;
    const engine::Cells::Form& form = cells->form();
    // Both ends of the form's range count: 0 to 9 makes 10 values.
    Row row{cells->indexOf(1), form.count, form.max - form.min + 1};

    // "jam_set_array" and "keta4_input_array" go with "jam_pass_array" and "keta4_pass_array".
    const std::string lock = cells->name().substr(0, cells->name().find('_'));
    const bool is_input = cells->name() == lock + "_input_array" || cells->name() == lock + "_set_array";
    const auto* answer = dynamic_cast<const engine::Answer*>(record.find(lock + "_pass_array"));
    if (answer != nullptr && is_input) {
      // The first anchor is the untouched lock, with the start value in each cell; one more
      // follows for each pattern of the answer.
      row.anchors.emplace_back(form.count, form.start);
      for (const engine::Code& pattern : answer->patterns()) {
        State& anchor = row.anchors.emplace_back();
        for (const std::string& symbol : pattern) {
          // If the form has texts, a cell holds a position in them: with A, B, C the symbol C
          // becomes 2. Otherwise the symbol is itself the number.
          anchor.push_back(form.texts.empty() ? std::stoi(symbol)
                                              : int(std::ranges::find(form.texts, symbol) - form.texts.begin()));
        }
      }
    }
    if (!row.anchors.empty() || rules.counted.contains(cells->name())) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<int> changedIndices(const State& before, const State& after) {
  std::vector<int> changed;
  for (int index = 0; index < int(after.size()); ++index) {
    if (after[index] != before[index]) changed.push_back(index);
  }
  return changed;
}

struct Move {
  Target target;
  ItemKey selected;
};
using Route = std::vector<Move>;

class Visit : public engine::Observer {
 public:
  Visit(Rig& rig, const Rules& rules, const State& state, const Entrance& entrance)
      : rig_(rig),
        rules_(rules),
        entrance_(entrance),
        rows_(rowsOf(rig.play().record, rules)),
        room_index_(rig.play().now_room_number.index()),
        left_early_(rules.left_early.contains(entrance.target.substr(entrance.target.rfind('.') + 1))),
        start_(state),
        is_touched_(state.size()) {
    // The state may have been saved in another room; the entrance decides which one is played.
    start_[room_index_] = entrance.room;
  }

  // The record outlives the visit, so it must not keep a pointer to this observer.
  ~Visit() override { observe(false); }

  Outcome run() {
    if (entrance_.target.empty() && entrance_.item.empty()) {
      guarded({}, [this] { lookRound(); });
    } else {
      // The route being expanded stays at the front until it is done. Routes added at the back of
      // a deque do not move it, so references to it and the address in standing_at_ hold
      // meanwhile.
      for (open_.emplace_back(); !open_.empty(); open_.pop_front())
        guarded(open_.front(), [this] { expand(open_.front()); });
    }
    return std::move(outcome_);
  }

 private:
  void touched(int index, bool only_drawing) override {
    // Reads made only for drawing count in a look round, where the outcome is what the room shows.
    // The room's own index is left out because the entrance already fixes it.
    if ((only_drawing && !looking_round_) || index == room_index_ || is_touched_[index]) return;
    is_touched_[index] = true;
    outcome_.touched.push_back(index);
  }

  void selectionAsked(ItemKey item) override {
    const auto& items = rig_.play().item_array.indices();
    if (const auto known = items.find(item); known != items.end()) asked_.insert(known->first);
  }

  // The record has one observer, switched off while the visit itself loads or restarts the game,
  // as those accesses say nothing about what the outcome depends on.
  void observe(bool on) { rig_.play().record.observer = on ? this : nullptr; }

  std::string describe(const Route& route) const {
    std::string text = entrance_.item.empty() ? "in room " + std::to_string(entrance_.room) + ":"
                                              : "viewing " + std::string(entrance_.item) + ":";
    for (const Move& move : route) {
      // Only the last part of a path is given, with the selected item after it, as in "in room 2:
      // box_btn lid_btn(key)".
      text += " " + move.target.path.substr(move.target.path.rfind('.') + 1);
      if (!move.selected.empty()) text += "(" + std::string(move.selected) + ")";
    }
    return text;
  }

  template <class Function>
  void guarded(const Route& route, Function function) {
    try {
      function();
    } catch (const std::exception& error) {
      // The exception becomes a trouble with its taps, and the visit goes on with the next thing
      // to try. It may have come at any point, so the rig's position is taken as unknown.
      outcome_.troubles.push_back({error.what(), describe(route)});
      standing_at_ = nullptr;
    }
  }

  void lookRound() {
    goTo({});
    // Loading drew the room unobserved, so the room is checked once more with drawing reads
    // counted.
    looking_round_ = true;
    rig_.play().all_rooms_mc().children().front()->controller<engine::RoomView>()->viewRoomAllCheck();
    for (const Target& target : rig_.targets()) outcome_.targets.push_back(target.path);
    const auto is_arrow = [](const std::string& path) {
      return path.ends_with(".move_L_btn") || path.ends_with(".move_R_btn");
    };
    if (std::ranges::count_if(outcome_.targets, is_arrow) != 2) throw Fault("an arrow cannot be hit");
  }

  void goTo(const Route& route) {
    // Routes are compared by address, not by content, so an equal copy is played again from the
    // start.
    if (standing_at_ == &route) return;
    observe(false);
    rig_.load(start_, entrance_.room);
    observe(true);
    if (!entrance_.item.empty()) {
      // The first tap only selects the item; the second, on the selected item, opens it in the
      // viewer.
      select(entrance_.item);
      select(entrance_.item);
    }
    for (const Move& move : route) make(move);
    standing_at_ = &route;
  }

  // The item must be one that a slot shows, since slotShowing() gives 0 for others.
  void select(ItemKey item) { rig_.tap(engine::nameOf("menu_mc.m#_btn", rig_.slotShowing(item))); }

  /// Returns the item that the move picked up, if any.
  ItemKey make(const Move& move) {
    // A selection left by an earlier move is dropped first, so that each move is made with just
    // the item it names, or none.
    if (rig_.play().use_item_num != 0) rig_.play().itemUsedSet();
    if (!move.selected.empty()) select(move.selected);
    const ItemKey picked_up = rig_.tap(move.target.point) ? rig_.play().item_mc().view_item_name : ItemKey();
    // Copied before the viewer is closed, because that tap clears the rig's own list.
    saves_ = rig_.saves();
    // What can be done in the viewer is a visit of its own.
    if (entrance_.item.empty() && rig_.viewerOpen()) rig_.tap("item_mc.close_btn");
    return picked_up;
  }

  void expand(const Route& route) {
    standing_at_ = nullptr;
    goTo(route);
    const State before = rig_.state();
    const std::size_t view = rig_.view();
    // The starting point counts as seen, so a move that leads back to it is not followed again.
    seen_.emplace(before, view);
    controls_.clear();

    for (const Target& target : targetsAt(route)) {
      // The visit begins with a tap on its own target; the room's other targets are entrances of
      // their own.
      if (route.empty() && entrance_.item.empty() && target.path != entrance_.target) continue;
      // The tap without an item fills this, through selectionAsked(), with the items that the game
      // asked about. The loop below runs over a copy, as its own attempts may add more.
      asked_.clear();
      attempt(route, before, view, {{target}});
      // Any other item would do just what none did.
      for (const ItemKey item : std::set(asked_)) {
        goTo(route);
        if (rig_.slotShowing(item) != 0) attempt(route, before, view, {{target, item}});
      }
    }
    for (const Row& row : rows_) {
      for (const State& anchor : row.anchors) dial(route, before, view, row, anchor);
    }
  }

  /// A button too small is a fault, but no reason not to go on.
  const std::vector<Target>& targetsAt(const Route& route) {
    // The rig stored the list before it threw, so asking again gives it.
    try {
      return rig_.targets();
    } catch (const Fault& fault) {
      outcome_.troubles.push_back({fault.what(), describe(route)});
      return rig_.targets();
    }
  }

  /// Where the control stands now: a live device's may move as the device opens.
  Target targetNow(const Target& control) {
    const std::vector<Target>& targets = rig_.targets();
    const auto now = std::ranges::find(targets, control.path, &Target::path);
    return now != targets.end() ? *now : control;
  }

  /// Sets a lock's cells to the anchor, with the controls that were found to step them.
  void dial(const Route& route, const State& before, std::size_t view, const Row& row, const State& anchor) {
    const auto controls =
        std::ranges::count_if(controls_, [&](const auto& control) { return row.holds(control.first); });
    // No known control means that this lock cannot be worked from this view. Controls for only
    // some of its cells are a fault.
    if (controls == 0 || row.in(before) == anchor) return;
    if (controls != row.count) throw Fault("a cell of the lock cannot be stepped");

    goTo(route);
    // The moves below leave the end of the route. They serve to find out how many taps are needed;
    // attempt() then plays them again from the route.
    standing_at_ = nullptr;
    Route moves;
    for (int cell = 0; cell < row.count; ++cell) {
      for (int step = 0; rig_.state()[row.first + cell] != anchor[cell]; ++step) {
        // A full round has failed by then. If a tap adds one and 9 wraps to 0, going from 3 to 1
        // takes 8 taps, and 10 taps without a match mean that the value is not in the cycle.
        if (step == row.values) throw Fault("a cell of the lock cannot be set to its answer");
        make(moves.emplace_back(Move{targetNow(controls_.at(row.first + cell))}));
      }
    }
    attempt(route, before, view, moves);
  }

  void attempt(const Route& from, const State& before, std::size_t view, const Route& moves) {
    Route route = from;
    route.insert(route.end(), moves.begin(), moves.end());
    guarded(route, [&] {
      goTo(from);
      const bool was_away = rig_.scene() != nullptr || rig_.viewerOpen();
      ItemKey picked_up;
      for (const Move& move : moves) picked_up = make(move);

      const State after = rig_.state();
      const std::size_t new_view = rig_.view();
      // Leaving here keeps standing_at_ as it was, so the next attempt from this route needs no
      // replay.
      if (after == before && new_view == view && picked_up.empty()) return;
      standing_at_ = nullptr;
      checkItems(before, after, picked_up);
      if (moves.size() == 1) noteControl(before, after, moves.front().target);
      // States saved on the way, which are neither the old nor the new one, are what would be left
      // if the game stopped in the middle of the move.
      for (const State& saved : saves_) {
        if (saved != before && saved != after) addExit(saved, false, describe(route) + ", killed halfway");
      }
      if (!seen_.emplace(after, new_view).second) return;

      // The visit is over once a scene or the viewer has been left for the plain room, or the room
      // has changed.
      const bool at_rest =
          (was_away && rig_.scene() == nullptr && !rig_.viewerOpen()) || after[room_index_] != entrance_.room;
      if (rig_.ended() || at_rest) {
        addExit(after, rig_.ended(), describe(route));
      } else if (worthFollowing(before, after)) {
        if (left_early_ && after != start_) addExit(after, false, describe(route));
        // In a place left early, a route is carried on only if its last move began at the start
        // state. The first change is thus followed by one more tap, whose result is an exit but
        // not a new route.
        if (!left_early_ || before == start_) open_.push_back(route);
      }
      // This comes last because it restarts the game, after which the rig's scene and view no
      // longer belong to the route.
      if (after != before) checkSaved(after);
    });
  }

  /// A tap that changes one value and nothing else is what steps that value.
  void noteControl(const State& before, const State& after, const Target& tapped) {
    const std::vector<int> changed = changedIndices(before, after);
    // The first control found for a cell is kept, as emplace() does not replace it.
    if (changed.size() == 1) controls_.emplace(changed.front(), tapped);
  }

  void checkItems(const State& before, const State& after, ItemKey picked_up) {
    const bool out_of_a_slot = std::ranges::any_of(
        rows_, [&](const Row& row) { return !row.anchors.empty() && row.in(before) != row.in(after); });
    for (const auto& [item, index] : rig_.play().item_array.indices()) {
      // An item is given if the move picked it up or if it has just become held. That is right
      // only for one not got before, or for a used one that a lock's changed cells or the rules
      // may return.
      const bool given = item == picked_up || (after[index] == ItemStates::kHeld && before[index] != after[index]);
      const bool excused = before[index] >= ItemStates::kUsed && (out_of_a_slot || rules_.given_back.contains(item));
      if (given && before[index] != ItemStates::kNotGot && !excused)
        throw Fault(std::string(item) + " is handed out twice");
    }
  }

  void checkSaved(const State& state) {
    observe(false);
    rig_.restart();
    if (rig_.state() != state) throw Fault("a restart and continue does not bring this state back");
  }

  /// A lock's input is followed only along its start and its answers, and like things only in their order.
  bool worthFollowing(const State& before, const State& after) {
    if (const stage::Clip* scene = rig_.scene()) {
      for (const engine::TypedLock* lock : scene->controller<engine::Scene>()->typed_locks) {
        const engine::Code& answer = lock->answer().patterns().front();
        // The typed symbols must be a beginning of the first answer. For 4 7 2, the input 4 7 is
        // followed and 4 8 is not; input longer than the answer is not followed either.
        if (std::ranges::mismatch(lock->input(), answer).in1 != lock->input().end()) return false;
      }
    }

    const std::vector<int> changed = changedIndices(before, after);
    for (const Row& row : rows_) {
      if (row.in(before) == row.in(after)) continue;
      // The decision below rests on the whole row, so all its cells are marked as touched.
      // Otherwise the outcome would be applied to states whose other cells differ.
      for (int cell = 0; cell < row.count; ++cell) touched(row.first + cell, false);
      // Like things are followed only in falling order: 1 1 0 goes on, while 0 1 0 does not, being
      // the same count in another order.
      if (row.anchors.empty()) return std::ranges::is_sorted(row.in(after), std::greater{});
      // Slots also change an item. One wrong placing is followed, to see it taken back.
      if (!std::ranges::all_of(changed, [&](int index) { return row.holds(index); })) return row.wrongCells(after) <= 1;
      // Only a complete anchor passes here. Settings in between are skipped, as dial() reaches
      // each anchor in one attempt.
      return std::ranges::find(row.anchors, row.in(after)) != row.anchors.end();
    }
    return true;
  }

  void addExit(const State& state, bool ending, std::string taps) {
    const auto misplaced = [&](const Row& row) { return !row.anchors.empty() && row.wrongCells(state) > 0; };
    // A state with a lock cell that fits no anchor is not passed on, which keeps the search from
    // growing with each wrong setting.
    if (std::ranges::any_of(rows_, misplaced)) return;
    Outcome::Exit exit{.ending = ending, .taps = std::move(taps)};
    for (int index = 0; index < int(state.size()); ++index) {
      // Only differences from the start are kept, so the exit can be applied to other states that
      // agree on the touched values.
      if (state[index] != start_[index] && index != room_index_) exit.changes.emplace_back(index, state[index]);
    }
    // An exit that changes nothing would lead back to the same state, and matters only if it is
    // the ending.
    if (exit.ending || !exit.changes.empty()) outcome_.exits.push_back(std::move(exit));
  }

  Rig& rig_;
  const Rules& rules_;
  const Entrance& entrance_;
  const std::vector<Row> rows_;
  const int room_index_;
  const bool left_early_;
  State start_;

  Outcome outcome_;
  std::vector<bool> is_touched_;
  bool looking_round_ = false;
  std::set<ItemKey> asked_;
  std::vector<State> saves_;  ///< Of the last move.
  std::deque<Route> open_;
  std::set<std::pair<State, std::size_t>> seen_;
  /// The route whose end the rig is at, if any.
  const Route* standing_at_ = nullptr;
  /// For each cell, by its index in the record, what steps it in the view being expanded.
  std::map<int, Target> controls_;
};

}  // namespace

Outcome visit(Rig& rig, const Rules& rules, const State& state, const Entrance& entrance) {
  return Visit(rig, rules, state, entrance).run();
}

}  // namespace explore
