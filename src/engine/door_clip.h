#pragma once

#include "engine/scene.h"

namespace engine {

/// An exit door, in whatever scene or zoom place it stands. A click on its `door_btn` with the escape key selected
/// unlocks it, and shows its `key_mc`, the key in the lock; the next plays it from "escape" into the game's ending.
class DoorClip : public stage::Controller {
 public:
  static constexpr ItemKey kEscapeKey = "escape_key";

  struct Frames {
    int sound = 23;  ///< Where the game's music gives way to the ending's.
    int last = 59;
  };

  DoorClip(Clip& clip, Frames frames);

  /// What a click on `door_btn` does.
  void doorOpenCheck();

 private:
  void viewKeyCheck();
  void escapeSoundSet();
  void goEndingCheck();

  Scene& scene_;
  PlayController& root_mc;
  frame::GameHost& parent_mc;
};

}  // namespace engine
