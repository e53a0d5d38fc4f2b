#pragma once

#include <string>
#include <vector>

#include "explore/explorer.h"
#include "explore/rig.h"

namespace explore {

/// Where a visit begins: at rest in a room, with a tap on something in it or with an item opened in the viewer. With
/// neither, the visit only looks round the room.
struct Entrance {
  int room = 1;
  std::string target;
  engine::ItemKey item;

  auto operator<=>(const Entrance&) const = default;
};

/// All that can come of one visit. It holds for every state that agrees with the one tried on the values in `touched`.
struct Outcome {
  /// A way back to rest with something changed, or into the ending.
  struct Exit {
    std::vector<std::pair<int, int>> changes;  ///< Index and value.
    bool ending = false;
    std::string taps;
  };
  struct Trouble {
    std::string fault;
    std::string taps;
  };

  std::vector<int> touched;
  std::vector<Exit> exits;
  std::vector<Trouble> troubles;
  /// What can be tapped, for a visit that only looks round.
  std::vector<std::string> targets;
};

/// Plays everything that can be done from the entrance until the player is back at rest.
Outcome visit(Rig& rig, const Rules& rules, const State& state, const Entrance& entrance);

}  // namespace explore
