#include "explore/explorer.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "explore/visit.h"

// A game has far more states than could be played one by one, but a scene looks at only a few of a state's values. So
// each visit to a scene is really played once for each combination of the values that it touches, and its outcome is
// then applied to every state that agrees on those.

namespace explore {
namespace {

/// The outcomes known for one entrance, as a tree that branches on the values that they depend on.
class Outcomes {
 public:
  const Outcome* find(const State& state) const {
    const Branch* at = &root_;
    while (at->index >= 0) {
      const auto next = at->by_value.find(state[at->index]);
      if (next == at->by_value.end()) return nullptr;
      at = &next->second;
    }
    return at->outcome.get();
  }

  const Outcome& add(const State& state, Outcome outcome) {
    std::vector<int> untested = outcome.touched;
    Branch* at = &root_;
    while (at->index >= 0 || !untested.empty()) {
      if (at->index < 0) at->index = untested.front();
      std::erase(untested, at->index);
      at = &at->by_value[state[at->index]];
    }
    at->outcome = std::make_unique<Outcome>(std::move(outcome));
    return *at->outcome;
  }

 private:
  struct Branch {
    int index = -1;
    std::map<int, Branch> by_value;
    std::unique_ptr<Outcome> outcome;
  };

  Branch root_;
};

class Search {
 public:
  Search(const stage::Package& package, const Rules& rules) : rules_(rules), rig_(package, rules.game) {}

  Report run() {
    nodeOf(rig_.startState(), 0, nullptr);
    for (int node = 0; node < int(nodes_.size()); ++node) expand(node);

    checkAllLeadTo([](const Node& node) { return node.ends; }, "the ending cannot be reached from here");
    for (const auto& [item, index] : rig_.play().item_array.indices()) {
      if (rules_.may_stay_hidden.contains(item)) continue;
      checkAllLeadTo([&, i = index](const Node& node) { return !node.hidden.contains(i); },
                     "no slot will ever show " + std::string(item));
    }
    for (const std::string& button : rig_.buttonsNeverReached())
      report_.faults.push_back(button + " can never be reached");
    report_.states = nodes_.size();
    report_.taps = rig_.taps();
    return std::move(report_);
  }

 private:
  /// A state at rest, in whatever room.
  struct Node {
    const std::string* values;
    int parent;
    const Outcome::Exit* way_here;
    std::vector<int> comes_from;
    bool ends = false;
    std::set<int> hidden;  ///< The record's indices of items that are held and not shown.
  };

  int nodeOf(const State& state, int parent, const Outcome::Exit* way) {
    const auto [entry, is_new] = by_values_.emplace(std::string(state.begin(), state.end()), int(nodes_.size()));
    if (is_new) nodes_.push_back({&entry->first, parent, way});
    return entry->second;
  }

  void expand(int node) {
    const State state(nodes_[node].values->begin(), nodes_[node].values->end());
    std::vector<engine::ItemKey> shown;
    rig_.assume(state);
    for (const auto& [item, index] : rig_.play().item_array.indices()) {
      if (rig_.slotShowing(item) != 0) {
        shown.push_back(item);
      } else if (state[index] == engine::ItemStates::kHeld) {
        nodes_[node].hidden.insert(index);
      }
    }

    for (const engine::ItemKey item : shown) follow(node, state, {.item = item});
    for (int room = 1; room <= rig_.play().ROOMS_MAX; ++room) {
      for (const std::string& target : follow(node, state, {room}).targets) follow(node, state, {room, target});
    }
  }

  const Outcome& follow(int node, const State& state, const Entrance& entrance) {
    Outcomes& known = outcomes_[entrance];
    const Outcome* outcome = known.find(state);
    if (outcome == nullptr) {
      outcome = &known.add(state, visit(rig_, rules_, state, entrance));
      for (const Outcome::Trouble& trouble : outcome->troubles) fail(trouble.fault, node, trouble.taps);
    }

    for (const Outcome::Exit& exit : outcome->exits) {
      nodes_[node].ends |= exit.ending;
      State next = state;
      for (const auto& [index, value] : exit.changes) next[index] = value;
      nodes_[nodeOf(next, node, &exit)].comes_from.push_back(node);
    }
    return *outcome;
  }

  /// Reports the nearest state from which no goal can be reached.
  template <class Predicate>
  void checkAllLeadTo(Predicate is_goal, const std::string& fault) {
    std::vector<bool> leads(nodes_.size());
    std::vector<int> open;
    for (int node = 0; node < int(nodes_.size()); ++node) {
      if ((leads[node] = is_goal(nodes_[node]))) open.push_back(node);
    }
    while (!open.empty()) {
      const int node = open.back();
      open.pop_back();
      for (const int before : nodes_[node].comes_from) {
        if (!leads[before]) open.push_back(before);
        leads[before] = true;
      }
    }
    if (const auto lost = std::find(leads.begin(), leads.end(), false); lost != leads.end())
      fail(fault, int(lost - leads.begin()));
  }

  void fail(const std::string& fault, int node, const std::string& last_taps = {}) {
    if (!reported_.insert(fault).second) return;
    std::string taps = last_taps.empty() ? "" : "\n  " + last_taps;
    for (; node != 0; node = nodes_[node].parent) taps.insert(0, "\n  " + nodes_[node].way_here->taps);
    report_.faults.push_back(fault + taps);
  }

  const Rules& rules_;
  Rig rig_;
  std::map<Entrance, Outcomes> outcomes_;
  std::unordered_map<std::string, int> by_values_;
  std::deque<Node> nodes_;
  std::set<std::string> reported_;
  Report report_;
};

}  // namespace

Report explore(const stage::Package& package, const Rules& rules) { return Search(package, rules).run(); }

}  // namespace explore
