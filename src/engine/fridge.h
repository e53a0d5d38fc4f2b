#pragma once

#include "engine/locks/cell_lock.h"

namespace engine {

/// A fridge on a scene's zoom place "cold", with its digit wheels on "input". It is always found shut.
class Fridge {
 public:
  struct Pictures {
    Action shut;  ///< Locked or unlocked.
    Action open;
  };

  /// `reached_from` is the zoom place that its previous button leads to, if not the main place.
  Fridge(Scene& scene, Flag& solved, const Answer& answer, Cells& input, Pictures pictures,
         std::string reached_from = {});

 private:
  void coldOpenCheck();
  void coldCloseCheck();

  Scene& scene_;
  const Pictures pictures_;
  WheelLock wheels_;
};

}  // namespace engine
