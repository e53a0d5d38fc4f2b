#include "frame/game_container.h"

#include <nlohmann/json.hpp>

#include "frame/transitions.h"
#include "frame/values.h"

namespace frame {

GameContainer::GameContainer(stage::Clip& clip)
    : Controller(clip),
      root_mc(clip.nearest<MainContent>()),
      save_room_name_("room" + std::to_string(root_mc.play_room_number)) {
  clip.onFrame(1, [this] { startMainSet(); });
  // From the title, the play screen's first room is worth readying: it follows a tap or two later.
  expectAlong(clip, {{"title", {"out_title", "out_title_load", "play"}},
                     {"out_title", {"in_play", "play"}},
                     {"out_title_load", {"in_play_load", "play"}},
                     {"in_play", {"play"}},
                     {"in_play_load", {"play"}}});
}

void GameContainer::startMainSet() {
  // The game relies on its record being there. It reaches the disk with anyone's next flush.
  if (nlohmann::json& record = share_obj().data()[save_room_name_]; !record.is_object()) {
    record = nlohmann::json::object();
  }
  clip().show("title");
  root_mc.sounds().musicVolumeSet();
  root_mc.sounds().soundVolumeSet();
}

bool GameContainer::checkerLoadStart() { return truthyAt(share_obj().data()[save_room_name_], "load_flag"); }

void GameContainer::startPlay(bool from_save) {
  load_start_flag_ = from_save;
  clip().show(from_save ? "out_title_load" : "out_title");
  soundPlaySet(from_save ? "se_start_load" : "se_start_new");
}

void GameContainer::sceneOutFinishCheck() {
  const std::string_view label = clip().label();
  if (label == "out_title") clip().show("in_play");
  if (label == "out_title_load") clip().show("in_play_load");
}

void GameContainer::sceneInFinishCheck() {
  if (clip().label() == "in_play" || clip().label() == "in_play_load") clip().show("play");
}

void GameContainer::sceneBackHomeCheck() {
  root_mc.clip().show("out_play");
  soundPlaySet("se_carriage");
}

}  // namespace frame
