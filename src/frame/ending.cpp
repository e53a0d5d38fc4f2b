/*
 * Records the game as cleared when the ending appears, sets its words in the current language, and
 * leads home.
 */
#include "frame/ending.h"

namespace frame {

EndingScreen::EndingScreen(stage::Clip& clip)
    : Screen(clip), parent_mc(clip.nearest<GameContainer>()), level_mc(parent_mc.root_mc) {
  onClick("home_btn", [this] { homeBtnClick(); });
  clip.onFrame(1, [this] { startEndingSet(); });
}

void EndingScreen::startEndingSet() {
  level_mc.clearDataSaveCheck();
  parent_mc.viewLanguageCheck(clip());
}

void EndingScreen::homeBtnClick() {
  // Sounds stop first, because sceneBackHomeCheck() starts one of its own, se_carriage, which
  // would otherwise be cut off.
  level_mc.sounds().stopAll();
  parent_mc.sceneBackHomeCheck();
}

EndingText::EndingText(stage::Clip& clip) : Controller(clip) {
  clip.onFrame(1, [&clip] { clip.nearest<GameContainer>().viewLanguageCheck(clip); });
}

}  // namespace frame
