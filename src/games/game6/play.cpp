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
  viewOpeningCheck(clip, Item::wrench, "unlock");
  viewRibbonCheck(clip["ribbon_mc"]);
  viewSheetCheck(clip["sheet_mc"]);
}

void Play::viewRibbonCheck(Clip& clip) const { checkerUsedItem(Item::rolling_pin) ? clip.show("hint") : clip.show(1); }

void Play::viewOpeningCheck(Clip& clip, ItemKey key, std::string_view freed) const {
  if (!checkerUsedItem(key)) return clip.show(1);
  clip.show(item_array[key] == ItemStates::kFurther ? "open" : freed);
}

}  // namespace game6
