#include "engine/item_viewer.h"

#include "games/game2/play.h"

namespace game2 {

/// The glasses open and give up a letter; the spoon unscrews and gives up the key.
class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    side("glasses_front_btn", "front");
    side("glasses_back_btn", 1);
    onPartClick("glasses_open_btn", [this] { itemTakeOutSet(Item::glasses_close, Item::glasses_open); });
    onPartClick("glasses_parts_get_btn", [this] { itemGlassesPartsCheck(); });

    side("spoon_front_btn", 1);
    side("spoon_zoom_view_btn", "zoom");
    side("spoon_open_btn", "open");
    onPartClick("spoon_back_btn", [this] { viewSpoonBackCheck(); });
    onPartClick("spoon_zoom_back_btn", [this] { viewSpoonBackCheck(); });
    onPartClick("spoon_screw_btn", [this] { spoonScrewCheck(); });
    onPartClick("spoon_key_get_btn", [this] { itemTakeOutSet(Item::spoon, Item::key); });
  }

 private:
  void itemGlassesPartsCheck() {
    root_mc.item_array.set(Item::glasses_fix, ItemStates::kHeld);
    root_mc.itemUsedSet(Item::glasses_open);
    // Held before the glasses rule can save, so that no record has the letter neither in the glasses nor in hand.
    root_mc.item_array.set(Item::parts_P, ItemStates::kHeld);
    root_mc.itemGlassesUsedCheck();
    root_mc.itemGetSet(Item::parts_P);
  }

  void viewSpoonBackCheck() { parts_mc().show(root_mc.checkerUsedItem(Item::screwdriver) ? "back" : "screw"); }

  void spoonScrewCheck() {
    root_mc.itemFitCheck(Item::screwdriver, "se_object01", [this] { viewSpoonBackCheck(); });
  }
};

void registerItemViewer(Registry& registry) { registry.add<ItemViewer>("アイテム拡大本体_431"); }

}  // namespace game2
