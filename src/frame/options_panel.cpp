#include "frame/options_panel.h"

#include <array>
#include <nlohmann/json.hpp>

#include "frame/app_icons.h"
#include "frame/root.h"
#include "frame/values.h"
#include "platform/links.h"

namespace frame {
namespace {

constexpr const char* kLanguages[] = {"en", "ja"};
constexpr std::array<const char*, MainContent::ROOM_MAX> kGamePages{
    "EscapeMorvelle", "EscapeQuintabo", "EscapeRendisca", "EscapeVantobri", "EscapeLisquomet", "EscapeDravenna"};

std::string languageButton(const std::string& code) { return "option_mc.lang_" + code + "_btn"; }

}  // namespace

OptionsPanel::OptionsPanel(stage::Clip& clip) : Screen(clip), content_(clip.nearest<MainContent>()) {
  clip.onFrame(1, [this] { startOptionCloseSet(); });
}

void OptionsPanel::startOptionCloseSet() {
  clip().show("close");
  onClick("open_btn", [this] {
    startOptionOpenSet();
    content_.soundPlaySet("se_btn_click01");
  });
}

void OptionsPanel::startOptionOpenSet() {
  clip().show("open");
  for (const char* button : {"close_btn", "option_mc.close_btn"}) onClick(button, [this] { closeBtnClick(); });
  for (const char* code : kLanguages) onClick(languageButton(code), [this, code] { languageBtnClick(code); });
  viewlanguageBtnCheck();
  wireMute("option_mc.music_btn", SoundPlayer::kMusicMute, &SoundPlayer::musicVolumeSet);
  wireMute("option_mc.sound_btn", SoundPlayer::kSoundMute, &SoundPlayer::soundVolumeSet);
  wirePageButton();
  startOptionOtherBtnSet();
  showAppIcons(child("option_mc"), {.buttons = APPS_MAX});
  content_.viewLanguageCheck(clip());
}

void OptionsPanel::closeBtnClick() {
  startOptionCloseSet();
  content_.soundPlaySet("se_btn_cancel");
}

void OptionsPanel::languageBtnClick(const std::string& code) {
  if (code == content_.language_code()) return;
  content_.languageDataSaveCheck(code);
  content_.viewLanguageCheck(content_.clip());
  viewlanguageBtnCheck();
  content_.soundPlaySet("se_btn_click01");
}

void OptionsPanel::viewlanguageBtnCheck() {
  for (const char* code : kLanguages) {
    child(languageButton(code)).show(code == content_.language_code() ? stage::Frame("on") : stage::Frame(1));
  }
}

void OptionsPanel::wireMute(const std::string& button, const char* key, void (SoundPlayer::*volume_set)()) {
  platform::Store& store = content_.share_obj;
  stage::Clip& mute_mc = child(button + ".mute_mc");
  mute_mc.setVisible(truthyAt(store.data(), key));
  onClick(button, [this, &store, &mute_mc, key, volume_set] {
    const bool muted = !truthyAt(store.data(), key);
    store.data()[key] = muted;
    store.flush();
    mute_mc.setVisible(muted);
    (content_.sounds().*volume_set)();
  });
}

void OptionsPanel::wirePageButton() {
  const Root& root = clip().nearest<Root>();
  const std::string& host = root.settings().pages_host;
  if (host.empty()) {
    child("option_mc.bbs_btn").show("none");
    child("option_mc.bbs_btn").setButtonMode(false);
  } else {
    onClick("option_mc.bbs_btn", [&root, url = host + "/?p=" + pageKey()] { root.platform().links.open(url); });
  }
}

const char* GameOptionsPanel::pageKey() const { return kGamePages.at(content_.play_room_number - 1); }

void GameOptionsPanel::startOptionOtherBtnSet() {
  onClick("option_mc.back_btn", [this] { optionBackBtnClick(); });
}

void GameOptionsPanel::optionBackBtnClick() {
  if (root_mc.clip().label() == "title") return closeBtnClick();
  content_.sounds().stopAll();
  root_mc.clip().visit([](stage::Clip& each) { each.stop(); });
  root_mc.clip().show("title");
  root_mc.soundPlaySet("se_door_close");
}

}  // namespace frame
