#pragma once

#include <string>

#include "frame/game_host.h"
#include "frame/main_content.h"

namespace frame {

/// The clip that a game runs inside. Its labels lead from the game's title through a transition to its play screen.
class GameContainer final : public stage::Controller, public GameHost {
 public:
  explicit GameContainer(stage::Clip& clip);

  bool load_start_flag() const override { return load_start_flag_; }
  platform::Store& share_obj() override { return root_mc.share_obj; }
  const std::string& save_room_name() const override { return save_room_name_; }
  void soundPlaySet(std::string_view name) override { root_mc.soundPlaySet(name); }
  void musicPlaySet() override { root_mc.musicPlaySet(); }
  void musicStopSet() override { root_mc.sounds().musicStopSet(); }
  void musicEndingPlaySet() override { root_mc.musicEndingPlaySet(); }
  void viewLanguageCheck(stage::Clip& clip) override { root_mc.viewLanguageCheck(clip); }

  /// Whether there is a save to continue from.
  bool checkerLoadStart();

  /// Leaves the title for the play screen, to continue or to start anew. The save is not touched.
  void startPlay(bool from_save);

  /// A transition is over. Under any label but its own, nothing happens.
  void sceneOutFinishCheck();
  void sceneInFinishCheck();

  /// Leaves for the list screen.
  void sceneBackHomeCheck();

  MainContent& root_mc;

 private:
  void startMainSet();

  const std::string save_room_name_;
  bool load_start_flag_ = false;
};

}  // namespace frame
