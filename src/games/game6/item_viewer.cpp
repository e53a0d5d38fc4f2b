#include "engine/item_viewer.h"
#include "games/game6/play.h"

namespace game6 {

/// Both sheets turn over, and the pencil turns the blank one into the written one.
class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    for (const int side : {1, 2}) {
      onPartClick(nameOf("sheet1_#_btn", side), [this, side] { itemBlankSheetCheck(side); });
      onPartClick(nameOf("sheet2_#_btn", side), [this, side] { itemSheetTurnSet(side); });
    }
  }

 private:
  /// Each side carries the button of the other, so writing stays on the side that `side` is not.
  void itemBlankSheetCheck(int side) {
    if (!root_mc.checkerUsingItem(Item::pencil)) return itemSheetTurnSet(side);
    root_mc.item_array.set(Item::pencil, ItemStates::kUsed);
    itemTransformSet(Item::sheet1, Item::sheet2, "se_write");
    itemSheetViewCheck(side % 2 + 1);
  }

  void itemSheetTurnSet(int side) {
    itemSheetViewCheck(side);
    parent_mc.soundPlaySet("se_paper01");
  }

  void itemSheetViewCheck(int side) { parts_mc().show(nameOf("s#", side)); }
};

void registerItemViewer(Registry& registry) { registry.add<ItemViewer>("アイテム拡大本体_1156"); }

}  // namespace game6
