#pragma once

#include "engine/room_view.h"
#include "games/game1/play.h"

namespace game1 {

/// The entrance: the exit, a dirty window, the register, the cup shelf and the frog.
class Room4 : public engine::RoomViewOf<Play> {
 public:
  explicit Room4(Clip& clip);

  void viewWindowCheck(Clip& clip) const;
  void viewRegisterCheck(Clip& clip) const;
  void viewRegisterKeyholeCheck(Clip& clip) const;
  void viewRegisterCasherCheck(Clip& clip) const;
  void viewFrogCheck(Clip& clip) const;

 private:
  bool checkerRegisterKeyInsert() const { return root_mc.item_array[Item::key] == ItemStates::kUsed; }
  bool checkerRegisterKeyTurn() const { return root_mc.item_array[Item::key] == ItemStates::kFurther; }
};

/// The room and its scenes.
void registerRoom4(Registry& registry);
void registerWindowScene(Registry& registry);
void registerRegisterScene(Registry& registry);
void registerFrogScene(Registry& registry);

}  // namespace game1
