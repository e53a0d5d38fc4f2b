/*
 * Runs a game's title screen with its how-to pages and its question before a new game. The dialogs
 * sit below the title clip, find GameTitle from there and close themselves through it. Whether a
 * save exists decides two things: if the load button works, and if a new game asks first.
 */
#include "frame/game_title.h"

namespace frame {

GameTitle::GameTitle(stage::Clip& clip) : Screen(clip), root_mc(clip.nearest<GameContainer>()) {
  onClick("new_btn", [this] { newBtnClick(); });
  onClick("howto_btn", [this] { openDialog("howto"); });
  onClick("language_btn", [this] { languageBtnClick(); });
  onClick("home_btn", [this] { root_mc.sceneBackHomeCheck(); });
  clip.onFrame(1, [this] { startTitleSet(); });
}

void GameTitle::startTitleSet() {
  if (root_mc.checkerLoadStart()) {
    // The handler is given only when there is a save; otherwise the button shows nothing and does
    // not act as one.
    onClick("load_btn", [this] { root_mc.startPlay(true); });
  } else {
    child("load_btn").show("none");
    child("load_btn").setButtonMode(false);
  }
  alertWindowCloseSet();
  root_mc.viewLanguageCheck(clip());
}

void GameTitle::newBtnClick() {
  if (root_mc.checkerLoadStart()) {
    openDialog("reset");
  } else {
    goNewGamePlaySet();
  }
}

void GameTitle::languageBtnClick() {
  MainContent& content = root_mc.root_mc;
  // Anything but "en" counts as the other language, so the first press then leads to "en".
  content.languageDataSaveCheck(content.language_code() == "en" ? "ja" : "en");
  root_mc.viewLanguageCheck(clip());
  root_mc.soundPlaySet("se_btn_click01");
}

void GameTitle::openDialog(const char* label) {
  child("alert_mc").setVisible(true);
  child("alert_mc").show(label);
  // Comes after show(), since the new label can bring in language clips that have not yet been
  // set.
  root_mc.viewLanguageCheck(clip());
  root_mc.soundPlaySet("se_btn_click01");
}

void GameTitle::alertWindowCloseSet() {
  child("alert_mc").setVisible(false);
  child("alert_mc").show("none");
}

void GameTitle::cancelDialog() {
  alertWindowCloseSet();
  root_mc.soundPlaySet("se_btn_cancel");
}

HowToPages::HowToPages(stage::Clip& clip) : Screen(clip), root_mc(clip.nearest<GameContainer>()) {
  onClick("next_btn", [this] { turnPages(1); });
  // One page back is three pages forward in a ring of four, which keeps the remainder in
  // turnPages() from going negative.
  onClick("prev_btn", [this] { turnPages(PAGE_MAX - 1); });
  onClick("close_btn", [&title_mc = clip.nearest<GameTitle>()] { title_mc.cancelDialog(); });
}

void HowToPages::turnPages(int count) {
  // Counts from 0 for the remainder, then from 1 again. Back from page 1: (0 + 3) % 4 + 1 = 4. On
  // from page 4: (3 + 1) % 4 + 1 = 1.
  howto_page_number = (howto_page_number - 1 + count) % PAGE_MAX + 1;
  viewHowtoCheck();
  root_mc.soundPlaySet("se_btn_click01");
}

void HowToPages::viewHowtoCheck() {
  clip().show("p" + std::to_string(howto_page_number));
  root_mc.viewLanguageCheck(clip());
}

ResetConfirmation::ResetConfirmation(stage::Clip& clip) : Screen(clip) {
  GameTitle& title_mc = clip.nearest<GameTitle>();
  onClick("yes_btn", [&title_mc] {
    title_mc.goNewGamePlaySet();
    // Not cancelDialog(), which would play the cancel sound over the start sound of startPlay().
    title_mc.alertWindowCloseSet();
  });
  for (const char* button : {"no_btn", "close_btn"}) onClick(button, [&title_mc] { title_mc.cancelDialog(); });
}

}  // namespace frame
