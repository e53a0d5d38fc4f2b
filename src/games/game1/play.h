#pragma once

#include "engine/vocabulary.h"

namespace game1 {

using namespace engine::vocabulary;

struct Item {
  static constexpr ItemKey knife = "knife";
  static constexpr ItemKey handle = "handle";
  static constexpr ItemKey key_set = "key_set";
  static constexpr ItemKey key_cover = "key_cover";
  static constexpr ItemKey key = "key";  ///< Used while it sits in the register; further once it is turned.
  static constexpr ItemKey chain = "chain";
  static constexpr ItemKey squeegee = "squeegee";
  static constexpr ItemKey spray = "spray";
  static constexpr ItemKey cleaner = "cleaner";  ///< Stands for the spray and the squeegee while both are held.
  static constexpr ItemKey lemon = "lemon";
  static constexpr ItemKey lemon_slice = "lemon_slice";
  static constexpr ItemKey card_key = "card_key";
  static constexpr ItemKey plate = "plate";
  static constexpr ItemKey signboard = "signboard";
  static constexpr ItemKey escape_key = "escape_key";
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  Flag turn_pass_lock{record, "turn_pass_lock"};
  Answer turn_pass_array{record, "turn_pass_array", "R,L,L,R,L,R"};

  Flag menu_cut_flag{record, "menu_cut_flag"};

  Flag keta4_pass_lock{record, "keta4_pass_lock"};
  Cells keta4_input_array{record, "keta4_input_array", {.count = 4, .min = 0, .max = 9}};
  Answer keta4_pass_array{record, "keta4_pass_array", "5,3,7,2"};

  Flag panel_pass_lock{record, "panel_pass_lock"};
  Answer panel_pass_array{record, "panel_pass_array", "8,1,7,2,3,6,5,4"};

  static constexpr int COLOR_MAX = 5;
  Flag color_pass_lock{record, "color_pass_lock"};
  Cells color_input_array{record, "color_input_array", {.count = 5, .min = 1, .max = COLOR_MAX}};
  Answer color_pass_array{record, "color_pass_array", "4,2,5,1,3"};

  static constexpr int INPUT_MAX = 5;
  Flag niche_pass_lock{record, "niche_pass_lock"};
  Cells niche_input_array{record, "niche_input_array", {.count = 4, .min = 0, .max = INPUT_MAX}};
  Answer niche_pass_array{record, "niche_pass_array", "3,5,1,4"};

  Flag regi_pass_lock{record, "regi_pass_lock"};
  Answer regi_pass_array{record, "regi_pass_array", "4,5,2,8,3,6"};

  /// Uses the knife up once it has made both its cuts.
  void itemKnifeUsedCheck();
  /// Gives the spray or the squeegee; or the cleaner, if that makes both.
  void itemCleanerGetCheck(ItemKey key);

  /// The niche is in room 3, and seen from the register in room 4.
  void viewNicheCheck(Clip& clip) const { viewPrizeCheck(clip, niche_pass_lock, Item::squeegee); }

 private:
  ItemKey checkerCleanerSlot() const;
};

void registerItemViewer(Registry& registry);

}  // namespace game1
