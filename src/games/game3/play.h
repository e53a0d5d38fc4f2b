#pragma once

#include "engine/vocabulary.h"

namespace game3 {

using namespace engine::vocabulary;

inline constexpr int TAG_MAX = 6;

struct Item {
  static constexpr std::array<ItemKey, TAG_MAX> tags = {"tag1", "tag2", "tag3", "tag4", "tag5", "tag6"};
  static constexpr ItemKey coin = "coin";
  static constexpr ItemKey lid = "lid";
  static constexpr ItemKey key = "key";
  static constexpr ItemKey power_card = "power_card";
  static constexpr ItemKey paper = "paper";  ///< Used while it sits in the printer; further once it is printed.
  static constexpr ItemKey special_tag = "special_tag";
  static constexpr ItemKey remote = "remote";
  static constexpr ItemKey battery1 = "battery1";
  static constexpr ItemKey special_card = "special_card";
  static constexpr ItemKey battery2 = "battery2";
  static constexpr ItemKey parts = "parts";
  static constexpr ItemKey juice = "juice";  ///< Used while it stands on the frog's tray, and can be taken back.
  static constexpr ItemKey juice_fix = "juice_fix";
  static constexpr ItemKey escape_key = "escape_key";

  /// Tags count from 1.
  static constexpr ItemKey tag(int number) { return tags.at(number - 1); }
};

class Play : public engine::PlayController {
 public:
  explicit Play(Clip& clip);

  /// The tag taken last. No other tag is ever off the rack.
  Counter tag_get_number{record, "tag_get_number", {.min = 1, .max = TAG_MAX}};

  static constexpr int MARK_MAX = 8;
  Flag mark_pass_lock{record, "mark_pass_lock"};
  Cells mark_input_array{record, "mark_input_array", {.count = 4, .min = 1, .max = MARK_MAX}};
  Answer mark_pass_array{record, "mark_pass_array", "4,8,6,5"};

  static constexpr int HEIGHT_MAX = 2;
  Flag height_pass_lock{record, "height_pass_lock"};
  Cells height_input_array{record, "height_input_array", {.count = 5, .min = 0, .max = HEIGHT_MAX}};
  Answer height_pass_array{record, "height_pass_array", "2,0,1,2,1"};

  Flag door_pass_lock{record, "door_pass_lock"};
  Answer door_pass_array{record, "door_pass_array", "5,7,7,5,2"};

  static constexpr int COLOR_MAX = 6;
  Flag remote_pass_lock{record, "remote_pass_lock"};
  Cells remote_input_array{record, "remote_input_array", {.count = 6, .min = 0, .max = COLOR_MAX}};
  Answer remote_pass_array{record, "remote_pass_array", "3,1,5,2,6,4"};

  Flag device_pass_lock{record, "device_pass_lock"};
  Answer device_pass_array{record, "device_pass_array", "3,1,2,2,3,1"};

  ItemKey checkerLastTag() const { return Item::tag(tag_get_number); }

  // A hatch joins room 1's stockroom to room 2, so both show the cart and the remote's box.
  void viewCartPartsCheck(Clip& clip) const { viewItemVisibleCheck(clip, Item::parts); }
  void viewRemoteCheck(Clip& clip) const { viewPrizeCheck(clip, remote_pass_lock, Item::remote); }
};

void registerItemViewer(Registry& registry);

}  // namespace game3
