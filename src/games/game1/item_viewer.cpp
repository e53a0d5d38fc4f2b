/*
 * Handles clicks on enlarged items: turning them over, taking them apart, joining two into one and
 * cutting the lemon.
 */
#include "engine/item_viewer.h"

#include "games/game1/play.h"

namespace game1 {

class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    side("key_out_btn", "out");
    onPartClick("key_get_btn", [this] { itemKeyGetCheck(); });
    side("cover_open_btn", "hint");
    side("cover_close_btn", 1);
    // Chain and plate each have a button, so the signboard can be made starting from either.
    onPartClick("chain_signboard_btn", [this] { itemCombineCheck(Item::chain, Item::plate, Item::signboard); });
    onPartClick("plate_signboard_btn", [this] { itemCombineCheck(Item::plate, Item::chain, Item::signboard); });
    onPartClick("lemon_slice_btn", [this] { itemLemonSliceCheck(); });
  }

 private:
  void itemKeyGetCheck() {
    // The set yields two items; the cover is set by hand, as the call below names only the key.
    root_mc.item_array.set(Item::key_cover, ItemStates::kHeld);
    itemTakeOutSet(Item::key_set, Item::key);
  }

  void itemLemonSliceCheck() {
    if (!root_mc.checkerUsingItem(Item::knife)) return;
    itemTakeOutSet(Item::lemon, Item::lemon_slice);
    // Comes after the slice is taken, which this check looks for.
    root_mc.itemKnifeUsedCheck();
  }
};

void registerItemViewer(Registry& registry) { registry.add<ItemViewer>("アイテム拡大本体_209"); }

}  // namespace game1
