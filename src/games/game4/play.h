#pragma once

#include <array>

#include "engine/vocabulary.h"

namespace game4 {

using namespace engine::vocabulary;

struct Item {
  static constexpr ItemKey card1 = "card1";
  static constexpr ItemKey card2 = "card2";
  static constexpr ItemKey card3 = "card3";
  static constexpr ItemKey card4 = "card4";
  static constexpr ItemKey card5 = "card5";
  static constexpr ItemKey card6 = "card6";
  static constexpr ItemKey parts1 = "parts1";
  static constexpr ItemKey parts2 = "parts2";
  static constexpr ItemKey handle = "handle";  ///< Used once it is fitted to the stand; further once it is turned.
  static constexpr ItemKey juice_close = "juice_close";
  static constexpr ItemKey juice_open = "juice_open";
  static constexpr ItemKey sweets = "sweets";
  static constexpr ItemKey coin1 = "coin1";
  static constexpr ItemKey coin2 = "coin2";
  static constexpr ItemKey coin3 = "coin3";
  static constexpr ItemKey capsule1 = "capsule1";
  static constexpr ItemKey capsule2 = "capsule2";
  static constexpr ItemKey capsule3 = "capsule3";
  static constexpr ItemKey object1 = "object1";
  static constexpr ItemKey object2 = "object2";
  static constexpr ItemKey object3 = "object3";
  static constexpr ItemKey key = "key";
  static constexpr ItemKey box_close = "box_close";
  static constexpr ItemKey box_open = "box_open";
  static constexpr ItemKey candy = "candy";
  static constexpr ItemKey scissors = "scissors";
  static constexpr ItemKey escape_key = "escape_key";

  /// Three cards of two faces each: pair p is faces 2p - 1 and 2p.
  static constexpr std::array cards = {card1, card2, card3, card4, card5, card6};
  /// Coin n buys capsule n, which holds object n.
  static constexpr std::array coins = {coin1, coin2, coin3};
  static constexpr std::array capsules = {capsule1, capsule2, capsule3};
  static constexpr std::array objects = {object1, object2, object3};
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  /// For each pair, 0 while its odd face is up and 1 while its even face is.
  Cells card_side_array{record, "card_side_array", {.count = 3, .min = 0, .max = 1}};
  Flag card_pass_lock{record, "card_pass_lock"};
  Answer card_pass_array{record, "card_pass_array", "4,5,2"};
  Cells card_input_array{record, "card_input_array", {.count = 3, .min = 0, .max = 6}};

  enum MachineStage { kMachineEmpty, kMachineCoin, kMachineCapsule };
  Counter machine_set_flag{record, "machine_set_flag", {.min = kMachineEmpty, .max = kMachineCapsule}};
  /// The coin that was put in, or 0.
  Counter machine_set_number{record, "machine_set_number", {.min = 0, .max = 3}};

  /// Part of the save record, and never set: the board's patterns hold only while they are shown.
  Flag block_pass_lock{record, "block_pass_lock"};
  Answer block_pass_array{
      record, "block_pass_array", {"0,1,1,1,1,0,0,1,1,1,1,0,1,0,1,0", "1,1,0,1,0,1,1,1,1,0,1,0,0,1,0,1"}};
  Cells block_input_array{record, "block_input_array", {.count = 16, .min = 0, .max = 1, .start = 1}};

  Flag coffin_pass_lock{record, "coffin_pass_lock"};
  Answer coffin_pass_array{record, "coffin_pass_array", "3,1,2"};
  Cells coffin_input_array{record, "coffin_input_array", {.count = 3, .min = 0, .max = 3}};

  static constexpr int WORD_MAX = 4;
  Flag can_pass_lock{record, "can_pass_lock"};
  Answer can_pass_array{record, "can_pass_array", "2,4,3,4,3"};
  Cells can_input_array{record, "can_input_array", {.count = 5, .min = 1, .max = WORD_MAX}};

  static constexpr int ARW_MAX = 3;
  /// A pattern for each ghost, from the left.
  Answer ghost_pass_array{record, "ghost_pass_array", {"2,1,3", "3,1,2", "3,2,1"}};
  Cells ghost_input_array{record, "ghost_input_array", {.count = 3, .min = 1, .max = ARW_MAX}};

  Flag keta4_pass_lock{record, "keta4_pass_lock"};
  Answer keta4_pass_array{record, "keta4_pass_array", "3,6,2,5"};
  Cells keta4_input_array{record, "keta4_input_array", {.count = 4, .min = 0, .max = 9}};

  /// Gives the card whose odd face this is, and so both its faces.
  void itemCardGetCheck(int face);

  /// The board is in room 1, and opens the niches of room 3.
  bool checkerBlockDeviceLeftUnlock() const { return block_pass_array.matches(block_input_array, 0); }
  bool checkerBlockDeviceRightUnlock() const { return block_pass_array.matches(block_input_array, 1); }
  /// Draws the board's lamps and pieces. It is also seen from room 2.
  void viewBlockDeviceCheck(Clip& board) const;

  /// The tank is in room 1, and seen from room 5.
  void viewTankCheck(Clip& clip) const { viewStateCheck(clip, checkerUsedItem(Item::juice_open), "hint"); }

 private:
  void viewBlockDevicePieceCheck(Clip& clip, int piece) const { clip.setAlpha(float(block_input_array[piece])); }
  /// The number of the pair's face that is up.
  int checkerItemCardNumber(int pair) const { return 2 * pair - 1 + card_side_array[pair]; }
  /// Declares a slot that shows a card until the card device is solved and the chain has begun.
  void cardSlot(int number, int pair, const std::vector<ItemKey>& chain);
};

void registerItemViewer(Registry& registry);

}  // namespace game4
