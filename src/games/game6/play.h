#pragma once

#include "engine/vocabulary.h"

namespace game6 {

using namespace engine::vocabulary;

struct Item {
  static constexpr ItemKey cupcake = "cupcake";
  static constexpr ItemKey pencil = "pencil";
  static constexpr ItemKey handle = "handle";  ///< Used once it is fitted; further once the shelf is slid open.
  static constexpr ItemKey rolling_pin = "rolling_pin";
  static constexpr ItemKey wrench = "wrench";  ///< Used once the bolts are off; further once the wagon is pushed aside.
  static constexpr ItemKey stick = "stick";
  static constexpr ItemKey scalepan = "scalepan";
  static constexpr ItemKey sheet1 = "sheet1";  ///< Blank.
  static constexpr ItemKey sheet2 = "sheet2";  ///< Rubbed with the pencil.
  static constexpr ItemKey stickcake = "stickcake";
  static constexpr ItemKey coin = "coin";  ///< Used once it is in the slot; further once the crane has moved.
  static constexpr ItemKey arm = "arm";
  static constexpr ItemKey bell = "bell";
  static constexpr ItemKey escape_key = "escape_key";
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  /// In grams. The fridge's code is the weight of the menu's pudding and croissant.
  engine::Table scale_weight_array{
      record, "scale_weight_array", {{"flour", 1200}, {"sugar", 340}, {"butter", 205}, {"egg", 60}, {"milk", 1030}}};

  Flag keta4_pass_lock{record, "keta4_pass_lock"};
  Cells keta4_input_array{record, "keta4_input_array", {.count = 4, .min = 0, .max = 9}};
  Answer keta4_pass_array{record, "keta4_pass_array", "2,8,9,5"};

  Flag panel_pass_lock{record, "panel_pass_lock"};
  Cells panel_input_array{record, "panel_input_array", {.count = 16, .min = 0, .max = 1}};
  Answer panel_pass_array{record, "panel_pass_array", "1,0,1,0,0,0,1,1,0,1,0,1,1,1,0,0"};

  Flag frog_pass_lock{record, "frog_pass_lock"};
  Answer frog_pass_array{record, "frog_pass_array", "C,R,R,L,C,L"};

  Flag frame_pass_lock{record, "frame_pass_lock"};
  Answer frame_pass_array{record, "frame_pass_array", "3,2,4,1,2,1"};

  static constexpr int HEIGHT_MAX = 5;
  Flag height_pass_lock{record, "height_pass_lock"};
  Cells height_input_array{
      record, "height_input_array", {.count = 5, .min = 1, .max = HEIGHT_MAX, .start = HEIGHT_MAX}};
  Answer height_pass_array{record, "height_pass_array", "3,5,2,1,4"};

  static constexpr int MARK_MAX = 4;
  Flag mark_pass_lock{record, "mark_pass_lock"};
  Cells mark_input_array{record, "mark_input_array", {.count = 4, .min = 1, .max = MARK_MAX}};
  Answer mark_pass_array{record, "mark_pass_array", "3,1,4,2"};

  // The kitchen's doorway is in room 1, and seen through the hatch in room 4.

  /// Draws the wagon, and the ribbon and the sheet that show behind it.
  void viewWagonCheck(Clip& clip) const;
  void viewRibbonCheck(Clip& clip) const;
  void viewSheetCheck(Clip& clip) const { viewItemVisibleCheck(clip, Item::sheet1); }
};

void registerItemViewer(Registry& registry);

}  // namespace game6
