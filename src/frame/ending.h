#pragma once

#include "frame/game_container.h"
#include "frame/screen.h"

namespace frame {

/// Marks the game as cleared, and offers the way home.
class EndingScreen : public Screen {
 public:
  explicit EndingScreen(stage::Clip& clip);

 private:
  void startEndingSet();
  void homeBtnClick();

  GameContainer& parent_mc;
  MainContent& level_mc;
};

/// The words over the ending picture.
class EndingText : public stage::Controller {
 public:
  explicit EndingText(stage::Clip& clip);
};

}  // namespace frame
