#pragma once

#include "engine/vocabulary.h"

namespace game2 {

using namespace engine::vocabulary;

struct Item {
  static constexpr ItemKey glasses_close = "glasses_close";
  static constexpr ItemKey glasses_open = "glasses_open";  ///< With a letter still stuck in one lens.
  static constexpr ItemKey glasses_fix = "glasses_fix";
  static constexpr ItemKey handle = "handle";  ///< Used once it is fitted; further once the small window is open.
  static constexpr ItemKey spoon = "spoon";
  static constexpr ItemKey key = "key";  ///< Used once the padlock is undone; further once the terrace door is open.
  static constexpr ItemKey parts_N = "parts_N";
  static constexpr ItemKey screwdriver = "screwdriver";
  static constexpr ItemKey cone = "cone";
  static constexpr ItemKey scissors = "scissors";
  static constexpr ItemKey stepladder = "stepladder";
  static constexpr ItemKey parts_O = "parts_O";
  static constexpr ItemKey scoop = "scoop";
  static constexpr ItemKey parts_E = "parts_E";
  static constexpr ItemKey parts_P = "parts_P";
  static constexpr ItemKey escape_key = "escape_key";
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  Flag mirror_pass_lock{record, "mirror_pass_lock"};
  Answer mirror_pass_array{record, "mirror_pass_array", "4,1,2,1,3,2"};

  Flag arrow_pass_lock{record, "arrow_pass_lock"};
  Answer arrow_pass_array{record, "arrow_pass_array", "D,U,U,D,U,D"};

  Flag frog_pass_lock{record, "frog_pass_lock"};
  Cells frog_input_array{record, "frog_input_array", {.count = 4, .max = 4, .texts = {"", "N", "O", "E", "P"}}};
  Answer frog_pass_array{record, "frog_pass_array", "E,P,N,O"};

  Flag keta5_pass_lock{record, "keta5_pass_lock"};
  Cells keta5_input_array{record, "keta5_input_array", {.count = 5, .min = 0, .max = 9}};
  Answer keta5_pass_array{record, "keta5_pass_array", "7,2,9,4,6"};

  static constexpr int kTubs = 12;
  Flag showcase_open_flag{record, "showcase_open_flag"};
  /// 1 for a filled tub.
  Cells ice_scoop_array{record, "ice_scoop_array", {.count = kTubs, .min = 0, .max = 1}};

  static constexpr int HEIGHT_MAX = 4;
  Flag height_pass_lock{record, "height_pass_lock"};
  Cells height_input_array{record, "height_input_array", {.count = 4, .min = 1, .max = HEIGHT_MAX}};
  Answer height_pass_array{record, "height_pass_array", "3,2,4,3"};

  Flag keta3_pass_lock{record, "keta3_pass_lock"};
  Cells keta3_input_array{record, "keta3_input_array", {.count = 3, .min = 0, .max = 9}};
  Answer keta3_pass_array{record, "keta3_pass_array", "8,3,5"};

  static constexpr int MARK_MAX = 5;
  Flag mark_pass_lock{record, "mark_pass_lock"};
  Cells mark_input_array{record, "mark_input_array", {.count = 5, .min = 0, .max = MARK_MAX}};
  Answer mark_pass_array{record, "mark_pass_array", "3,1,5,2,4"};

  /// Uses the glasses up once both digit locks, whose clues they show, are open.
  void itemGlassesUsedCheck();
  /// Whether the opened glasses are selected, with or without the letter in them.
  bool checkerGlassesUsing() const;
  bool checkerWindowOpen() const { return item_array[Item::handle] == ItemStates::kFurther; }
  static bool checkerShowCaseOpen(const Clip& clip) { return clip.label() == "open"; }

  // Things that are seen from more than one room

  void viewMirrorCheck(Clip& clip) const { viewPrizeCheck(clip, mirror_pass_lock, Item::scoop); }
  /// The mirror from across a room, where its glass does not tilt.
  void viewFarMirrorCheck(Clip& clip) const;
  void viewBalloonsCheck(Clip& clip) const { clip.setVisible(checkerWindowOpen()); }
  void viewArwDeviceCheck(Clip& clip) const { viewPrizeCheck(clip, arrow_pass_lock, Item::handle); }
  /// Always shut: only its own scene opens it.
  void viewTrashBoxCheck(Clip& clip) const;
  void viewTerraceDoorCheck(Clip& clip) const;
  /// The case with its wheels and, if it is open, the letter and tubs 1 to `last_tub`.
  void viewShowCaseAllCheck(Clip& clip, int last_tub = kTubs);
  void viewShowCasePartsCheck(Clip& clip) const { viewItemVisibleCheck(clip, Item::parts_E); }
  void viewShowCaseIceScoopRangeCheck(Clip& clip, int first, int last) const;

  // Pictures on which no rule depends

  /// A bubble that points to a clue stays until the clue's lock is open.
  void viewHintCheck(Clip& bubble, const Flag& pass_lock);
  /// A lock's cells, as a wider view shows them.
  void viewDialsCheck(Clip& device, const Cells& input, std::string_view picture);

 private:
  void viewShowCaseCheck(Clip& clip) const;
};

void registerItemViewer(Registry& registry);

}  // namespace game2
