#pragma once

#include "engine/room_view.h"
#include "games/game3/play.h"

namespace game3 {

/// The shop front: the packing table with the tag rack, and the entrance with the frog.
class Room3 : public engine::RoomViewOf<Play> {
 public:
  explicit Room3(Clip& clip);

  static constexpr std::array kBatteries = {Item::battery1, Item::battery2};

  /// How many batteries are in the sliding door's switch box.
  int checkerBatteryCount() const;
  bool checkerPowered() const { return checkerBatteryCount() == std::ssize(kBatteries); }

  void viewFrogCheck(Clip& clip) const;
  void viewKeyCheck(Clip& clip) const { clip.setVisible(root_mc.checkerUsedItem(Item::escape_key)); }
};

/// The room and its scenes.
void registerRoom3(Registry& registry);
void registerTableScene(Registry& registry);
void registerEntranceScene(Registry& registry);

}  // namespace game3
