/*
 * Assigns the items to six numbered slots and draws the wagon with what shows behind it. Rooms 1
 * and 4 both draw the wagon here, so it looks the same from either side.
 */
#include "games/game6/play.h"

namespace game6 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 4}) {
  slot(1, {Item::cupcake, Item::pencil});
  slot(2, {Item::handle, Item::rolling_pin});
  slot(3, {Item::wrench, Item::stick, Item::scalepan});
  slot(4, {Item::sheet1, Item::sheet2});
  slot(5, {Item::stickcake, Item::coin});
  slot(6, {Item::arm, Item::bell, Item::escape_key});
}

void Play::viewWagonCheck(Clip& clip) const {
  viewOpeningCheck(clip, Item::wrench, "unlock", "open");
  viewRibbonCheck(clip["ribbon_mc"]);
  viewSheetCheck(clip["sheet_mc"]);
}

// The ribbon has no flag of its own: a used rolling pin is what selects "hint".
void Play::viewRibbonCheck(Clip& clip) const { viewStateCheck(clip, checkerUsedItem(Item::rolling_pin), "hint"); }

}  // namespace game6
