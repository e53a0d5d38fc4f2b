#pragma once

#include <string>
#include <string_view>

namespace platform {
class Store;
}
namespace stage {
class Clip;
}

namespace frame {

/// All that a game sees of the app around it. The game container is the one host.
class GameHost {
 public:
  virtual ~GameHost() = default;

  /// True when the player chose to continue, false for a new game.
  virtual bool load_start_flag() const = 0;
  /// The local store. A game touches only the record under save_room_name().
  virtual platform::Store& share_obj() = 0;
  virtual const std::string& save_room_name() const = 0;

  virtual void soundPlaySet(std::string_view name) = 0;
  /// Starts the game's music, looped.
  virtual void musicPlaySet() = 0;
  virtual void musicStopSet() = 0;
  /// Plays the game's ending music once.
  virtual void musicEndingPlaySet() = 0;

  /// Sends every language clip in and under the clip to the current language.
  virtual void viewLanguageCheck(stage::Clip& clip) = 0;
};

}  // namespace frame
