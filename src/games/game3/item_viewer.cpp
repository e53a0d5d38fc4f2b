/*
 * Wires the buttons on the enlarged item pictures: some turn an item to another side, some take a
 * smaller item out of it, and two join a pair of items into one.
 */
#include "engine/item_viewer.h"

#include "games/game3/play.h"

namespace game3 {

class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    side("lid_back_btn", "back");
    side("lid_front_btn", 1);
    onPartClick("lid_key_get_btn", [this] { itemTakeOutSet(Item::lid, Item::key); });
    side("remote_back_btn", "back");
    side("remote_front_btn", 1);
    side("remote_open_btn", "open");
    onPartClick("remote_battery_get_btn", [this] { itemTakeOutSet(Item::remote, Item::battery1); });
    // The join can start from either item, so both buttons pass the same pair, in opposite order,
    // with juice_fix as the result.
    onPartClick("tag_juice_btn", [this] { itemCombineCheck(Item::special_tag, Item::juice, Item::juice_fix); });
    onPartClick("juice_tag_btn", [this] { itemCombineCheck(Item::juice, Item::special_tag, Item::juice_fix); });
  }
};

void registerItemViewer(Registry& registry) { registry.add<ItemViewer>("アイテム拡大本体_592"); }

}  // namespace game3
