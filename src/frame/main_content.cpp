#include "frame/main_content.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/language.h"
#include "frame/root.h"
#include "frame/transitions.h"
#include "frame/values.h"
#include "platform/clock.h"

namespace frame {
namespace {

constexpr char kLanguageKey[] = "language_code";
constexpr char kClearKey[] = "clear_data_array";

}  // namespace

MainContent::MainContent(stage::Clip& clip)
    : Controller(clip),
      share_obj(clip.nearest<Root>().platform().store),
      parent_mc(clip.nearest<Root>()),
      sounds_(parent_mc.platform().sound, share_obj) {
  clip.onFrame(1, [this] { startMainSet(); });
  expectAlong(clip, {{"load_data", {"in_title", "title"}},
                     {"in_title", {"title"}},
                     {"title", {"out_title"}},
                     {"out_title", {"in_play", "play"}},
                     {"in_play", {"play"}},
                     {"play", {"out_play", "back_title"}},
                     {"out_play", {"back_title", "title"}},
                     {"back_title", {"title", "out_title"}}});
}

void MainContent::startMainSet() {
  app_start_date = checkerAppReloadDate();

  const nlohmann::json& data = share_obj.data();
  const bool chosen = data.contains(kLanguageKey) && !data[kLanguageKey].is_null();
  language_code_ = languageCodeOf(chosen ? textAt(data, kLanguageKey) : parent_mc.platform().device.language);
  parent_mc.header().setLanguage(language_code_);

  std::istringstream marks(textAt(data, kClearKey));
  for (int& entry : clear_data_array) {
    if (std::string part; std::getline(marks, part, ',')) entry = integerOf(part);
  }

  sounds_.musicVolumeSet();
  sounds_.soundVolumeSet();
  clip().show("load_data");
}

void MainContent::sceneInFinishCheck() {
  const std::string_view label = clip().label();
  if (label == "in_title" || label == "back_title") clip().show("title");
  if (label == "in_play") clip().show("play");
}

void MainContent::sceneOutFinishCheck() {
  const std::string_view label = clip().label();
  if (label == "out_play") clip().show("back_title");
  if (label == "out_title") {
    clip().show("in_play");
    clip()["play_mc"].show(play_room_number);
    clip()["play_mc"].expectFrames({});  // It never goes on to another game.
  }
}

void MainContent::onDeactivateCheck() {
  sounds_.stopAll();
  clip().stage().setPaused(true);
}

void MainContent::onActivateCheck() {
  clip().stage().setPaused(false);
  if (const std::string today = checkerAppReloadDate(); clip().label() != "play" && today != app_start_date) {
    app_start_date = today;
    parent_mc.header().resetView();  // First, since without a server the download is over at once.
    clip().show("load_data");
  } else if (sounds_.music_play_flag()) {
    musicPlaySet();
  }
}

void MainContent::musicPlaySet() {
  if (checkerPlayRoomNumber()) sounds_.musicPlaySet(play_room_number);
}

void MainContent::musicEndingPlaySet() {
  if (checkerPlayRoomNumber()) sounds_.musicEndingPlaySet(play_room_number);
}

void MainContent::languageDataSaveCheck(const std::string& code) {
  language_code_ = code;
  share_obj.data()[kLanguageKey] = code;
  share_obj.flush();
  parent_mc.header().setLanguage(code);
}

void MainContent::viewLanguageCheck(stage::Clip& clip) const { relabel(clip, language_code_); }

void MainContent::clearDataSaveCheck() {
  clear_data_array.at(play_room_number - 1) = 1;
  std::string marks;
  for (const int entry : clear_data_array) marks += (marks.empty() ? "" : ",") + std::to_string(entry);
  share_obj.data()[kClearKey] = marks;
  share_obj.flush();
}

std::string MainContent::checkerNoCacheCode() const {
  return "?r=" + std::to_string(parent_mc.platform().clock.milliseconds());
}

std::string MainContent::checkerAppReloadDate() const {
  const auto [year, month, day] = parent_mc.platform().clock.today();
  return std::to_string(year) + "." + std::to_string(month) + "." + std::to_string(day);
}

}  // namespace frame
