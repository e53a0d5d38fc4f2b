#pragma once

#include "frame/game_container.h"
#include "frame/screen.h"

namespace frame {

/// The list screen's options: the language, the two mutes, the series' web page and the maker's other apps.
class OptionsPanel : public Screen {
 public:
  explicit OptionsPanel(stage::Clip& clip);

 protected:
  void closeBtnClick();

  MainContent& content_;

 private:
  /// The web page that the panel links to.
  virtual const char* pageKey() const { return "Tartuvo"; }
  virtual void startOptionOtherBtnSet() {}

  void startOptionCloseSet();
  void startOptionOpenSet();
  void languageBtnClick(const std::string& code);
  void viewlanguageBtnCheck();
  void wireMute(const std::string& button, const char* key, void (SoundPlayer::*volume_set)());
  void wirePageButton();
};

/// The same in a game, with that game's web page and a way back to its title.
class GameOptionsPanel : public OptionsPanel {
 public:
  explicit GameOptionsPanel(stage::Clip& clip) : OptionsPanel(clip), root_mc(clip.nearest<GameContainer>()) {}

 private:
  const char* pageKey() const override;
  void startOptionOtherBtnSet() override;
  void optionBackBtnClick();

  GameContainer& root_mc;
};

}  // namespace frame
