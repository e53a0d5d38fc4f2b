#pragma once

#include <set>
#include <string>
#include <vector>

#include "stage/package.h"

namespace explore {

/// What the explorer cannot tell about a game by playing it.
struct Rules {
  int game = 0;
  /// Items that a rule hands back. Those taken out of a lock's slots need not be listed.
  std::set<std::string, std::less<>> given_back;
  /// Items that may stay held and unseen for good, such as the other face of a card.
  std::set<std::string, std::less<>> may_stay_hidden;
  /// Lists of like things, which are counted instead of told apart.
  std::set<std::string, std::less<>> counted;
  /// Places with too many puzzles to play in every order within one visit. A visit there ends one tap after its first
  /// lasting change, and the search goes on from the saved state, as a player would after a restart.
  std::set<std::string, std::less<>> left_early;
};

struct Report {
  /// Each with the taps that lead to it.
  std::vector<std::string> faults;
  std::size_t states = 0;
  std::size_t taps = 0;
};

/// Tries every tap that the real hit test can reach, with every held item selected, from every state of the game that
/// can be reached. docs/testing.md says what counts as a fault.
Report explore(const stage::Package& package, const Rules& rules);

}  // namespace explore
