#pragma once

#include "engine/vocabulary.h"

namespace game5 {

using namespace engine::vocabulary;

struct Item {
  static constexpr ItemKey jam1 = "jam1";
  static constexpr ItemKey dart1 = "dart1";
  static constexpr ItemKey jam2 = "jam2";
  static constexpr ItemKey screwdriver = "screwdriver";
  static constexpr ItemKey dart2 = "dart2";
  static constexpr ItemKey card_key =
      "card_key";  ///< Used while it sits in the reader; further once the shutter is up.
  static constexpr ItemKey scissors = "scissors";  ///< Used once the box is cut; further once it is opened.
  static constexpr ItemKey case_close = "case_close";
  static constexpr ItemKey case_open = "case_open";
  static constexpr ItemKey key = "key";
  static constexpr ItemKey coin = "coin";
  static constexpr ItemKey cookware = "cookware";
  static constexpr ItemKey material = "material";
  static constexpr ItemKey crepe = "crepe";
  static constexpr ItemKey escape_key = "escape_key";
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  static constexpr int TURN_MAX = 4;
  Flag turn_pass_lock{record, "turn_pass_lock"};
  Cells turn_input_array{record, "turn_input_array", {.count = 4, .min = 1, .max = TURN_MAX}};
  Answer turn_pass_array{record, "turn_pass_array", "3,2,4,4"};

  Flag arrow_pass_lock{record, "arrow_pass_lock"};
  Answer arrow_pass_array{record, "arrow_pass_array", "L,R,R,L,R,L"};

  Flag jam_pass_lock{record, "jam_pass_lock"};
  /// The stand that each jam is on, or 0.
  Cells jam_set_array{record, "jam_set_array", {.count = 2, .min = 0, .max = 5}};
  Answer jam_pass_array{record, "jam_pass_array", "4,2"};

  Flag keta4_pass_lock{record, "keta4_pass_lock"};
  Cells keta4_input_array{record, "keta4_input_array", {.count = 4, .min = 0, .max = 9}};
  Answer keta4_pass_array{record, "keta4_pass_array", "7,5,9,4"};

  static constexpr int kCookingSteps = 7;
  /// The step last done.
  Counter cooking_step_number{record, "cooking_step_number", {.min = 0, .max = kCookingSteps}};

  Flag panel_pass_lock{record, "panel_pass_lock"};
  Answer panel_pass_array{record, "panel_pass_array", "6,3,8,1,7,4,2,5"};

  /// The scissors are in room 2's kitchen, and seen through a window of room 3.
  void viewKitchenScissorsCheck(Clip& clip) const { viewItemVisibleCheck(clip, Item::scissors); }
};

void registerItemViewer(Registry& registry);

}  // namespace game5
