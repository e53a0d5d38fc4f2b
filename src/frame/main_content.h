#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "frame/settings_answer.h"
#include "frame/sound_player.h"
#include "platform/image.h"
#include "stage/clip.h"

namespace frame {

class Root;

/// Holds what lasts for the whole run: the language, the sound, the clear marks and the icons. Its labels are the
/// app's road: load_data, in_title, title, out_title, in_play, play, out_play, back_title, and title again.
class MainContent : public stage::Controller {
 public:
  static constexpr int ROOM_MAX = 6;

  struct Icon {
    std::string image_url;
    platform::Image picture;
  };

  explicit MainContent(stage::Clip& clip);

  // The road

  /// A carriage entrance or exit is over. Under any label but its own, nothing happens.
  void sceneInFinishCheck();
  void sceneOutFinishCheck();

  void onDeactivateCheck();
  /// On a new day the settings are downloaded again, unless a game is being played.
  void onActivateCheck();

  // Sound

  SoundPlayer& sounds() { return sounds_; }
  void soundPlaySet(std::string_view name) { sounds_.soundPlaySet(name); }
  /// The chosen game's music. Nothing before a game is chosen.
  void musicPlaySet();
  void musicEndingPlaySet();

  // Language

  const std::string& language_code() const { return language_code_; }
  /// Makes `code` the language and stores it. What is on the stage keeps its texts until it is relabelled.
  void languageDataSaveCheck(const std::string& code);
  void viewLanguageCheck(stage::Clip& clip) const;

  // Clear marks

  bool cleared(int number) const { return clear_data_array[number - 1] == 1; }
  /// Marks the chosen game as cleared and stores the marks.
  void clearDataSaveCheck();

  /// A query that no cache has seen.
  std::string checkerNoCacheCode() const;

  platform::Store& share_obj;
  /// The game chosen on the list screen, from 1; 0 until one is.
  int play_room_number = 0;
  /// Outside the data loader's time, every record has its picture in icon_loader.
  std::vector<IconRecord> icon_info_array;
  std::map<std::string, Icon> icon_loader;

 private:
  void startMainSet();
  bool checkerPlayRoomNumber() const { return play_room_number >= 1 && play_room_number <= ROOM_MAX; }
  std::string checkerAppReloadDate() const;

  Root& parent_mc;
  SoundPlayer sounds_;
  std::string language_code_;
  std::array<int, ROOM_MAX> clear_data_array{};
  std::string app_start_date;
};

}  // namespace frame
