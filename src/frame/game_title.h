#pragma once

#include "frame/game_container.h"
#include "frame/screen.h"

namespace frame {

/// The first screen of every game. Its `alert_mc` holds one of the two dialogs below, or none.
class GameTitle : public Screen {
 public:
  explicit GameTitle(stage::Clip& clip);

  void goNewGamePlaySet() { root_mc.startPlay(false); }
  void alertWindowCloseSet();
  /// Closes the dialog at the player's wish.
  void cancelDialog();

 private:
  void startTitleSet();
  void newBtnClick();
  void languageBtnClick();
  void openDialog(const char* label);

  GameContainer& root_mc;
};

/// Four pages in a ring.
class HowToPages : public Screen {
 public:
  explicit HowToPages(stage::Clip& clip);

 private:
  static constexpr int PAGE_MAX = 4;

  void turnPages(int count);
  void viewHowtoCheck();

  GameContainer& root_mc;
  int howto_page_number = 1;
};

/// Asks before a new game is started over a save.
class ResetConfirmation : public Screen {
 public:
  explicit ResetConfirmation(stage::Clip& clip);
};

}  // namespace frame
