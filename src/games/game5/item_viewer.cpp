/*
 * Answers clicks on the enlarged case. The screws turn the closed case into the open one, and the
 * open case then gives up the key.
 */
#include "engine/item_viewer.h"
#include "games/game5/play.h"

namespace game5 {

/// The case opens by its screws, never by its lock, and holds the cabinet's key.
class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    onPartClick("case_locked_btn", [this] { itemCaseLockedCheck(); });
    onPartClick("case_screw_btn", [this] { itemCaseScrewCheck(); });
    onPartClick("key_get_btn", [this] { itemTakeOutSet(Item::case_open, Item::key); });
  }

 private:
  void itemCaseLockedCheck() { parent_mc.soundPlaySet("se_lock01"); }

  // Without the screwdriver in use, a screw answers with the lock's sound and no item changes.
  // With it, the screwdriver is spent.
  void itemCaseScrewCheck() {
    if (!root_mc.checkerUsingItem(Item::screwdriver)) return itemCaseLockedCheck();
    root_mc.item_array.set(Item::screwdriver, ItemStates::kUsed);
    itemTransformSet(Item::case_close, Item::case_open, "se_object01");
  }
};

void registerItemViewer(Registry& registry) { registry.add<ItemViewer>("アイテム拡大本体_983"); }

}  // namespace game5
