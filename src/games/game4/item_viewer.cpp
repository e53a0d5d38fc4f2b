#include "engine/item_viewer.h"
#include "engine/item_bar.h"
#include "games/game4/play.h"

namespace game4 {

class ItemViewer : public engine::ItemViewerOf<Play> {
 public:
  explicit ItemViewer(Clip& clip) : ItemViewerOf(clip) {
    onPartClick("card_turn_btn", [this] { itemCardTurnCheck(); });
    onPartClick("parts1_make_btn", [this] { itemCombineCheck(Item::parts1, Item::parts2, Item::handle); });
    onPartClick("parts2_make_btn", [this] { itemCombineCheck(Item::parts2, Item::parts1, Item::handle); });

    onPartClick("sweets_up_btn", [this] { root_mc.viewPrizeCheck(parts_mc(), true, Item::key); });
    side("sweets_down_btn", 1);
    onPartClick("key_get_btn", [this] { itemKeyGetCheck(); });

    side("juice_top_btn", "top");
    side("juice_front_btn", 1);
    onPartClick("juice_open_btn", [this] { itemJuiceOpenCheck(); });

    onPartClick("box_cut_btn", [this] { itemBoxCutCheck(); });
    onPartClick("candy_get_btn", [this] { itemTakeOutSet(Item::box_open, Item::candy); });

    side("capsule_open_btn", "open");
    side("capsule_close_btn", 1);
    onPartClick("object1_get_btn", [this] { itemTakeOutSet(Item::capsule1, Item::object1); });
    onPartClick("object2_get_btn", [this] { itemTakeOutSet(Item::capsule2, Item::object2); });
    onPartClick("object3_get_btn", [this] { itemTakeOutSet(Item::capsule3, Item::object3); });
  }

  /// A card has come to rest with this face up. If its slot was selected, it stays so.
  void itemCardTurnFinishCheck(int face) {
    root_mc.card_side_array.set((face + 1) / 2, (face + 1) % 2);
    root_mc.menu_mc().menuViewSet();
    itemViewSet(Item::cards.at(face - 1));
    root_mc.refreshDataCheck();
  }

 private:
  void itemCardTurnCheck() {
    parts_mc().playFrom("turn");
    parent_mc.soundPlaySet("se_open02");
  }

  void itemKeyGetCheck() {
    root_mc.itemGetSet(Item::key);
    // The sweets stay in their slot, so that picture of them is not made anew.
    if (Clip* key = root_mc.clip().find("menu_mc.m2_btn.item_mc.hidden_key_mc")) key->setVisible(false);
  }

  // Unlike the other changes of an item, this keeps the selection.
  void itemJuiceOpenCheck() {
    root_mc.item_array.set(Item::juice_close, ItemStates::kUsed);
    root_mc.item_array.set(Item::juice_open, ItemStates::kHeld);
    root_mc.menu_mc().menuViewSet();
    itemViewSet(Item::juice_open);
    parts_mc().show("top");
    root_mc.refreshDataCheck();
    parent_mc.soundPlaySet("se_juice_open");
  }

  void itemBoxCutCheck() {
    if (!root_mc.checkerUsingItem(Item::scissors)) return;
    root_mc.item_array.set(Item::scissors, ItemStates::kUsed);
    itemTransformSet(Item::box_close, Item::box_open, "se_object01");
  }
};

/// One face of a card. Nothing changes until it has turned all the way to its `reverse`.
class CardClip : public stage::Controller {
 public:
  CardClip(Clip& clip, int reverse) : Controller(clip) {
    constexpr int kTurned = 13;
    clip.onFrame(kTurned, [&clip, reverse] { clip.nearest<ItemViewer>().itemCardTurnFinishCheck(reverse); });
  }
};

/// The key that peeps out from under every picture of the sweets until it is taken.
class HiddenKeyClip : public stage::Controller {
 public:
  explicit HiddenKeyClip(Clip& clip) : Controller(clip) {
    Play& play = clip.nearest<Play>();
    const engine::Record::Drawing drawing(play.record);
    play.viewItemVisibleCheck(clip, Item::key);
  }
};

void registerItemViewer(Registry& registry) {
  registry.add<ItemViewer>("アイテム拡大本体_824");
  registry.add<CardClip>("アイテム拡大_カード01_825", 2);
  registry.add<CardClip>("アイテム拡大_カード02_826", 1);
  registry.add<CardClip>("アイテム拡大_カード03_827", 4);
  registry.add<CardClip>("アイテム拡大_カード04_828", 3);
  registry.add<CardClip>("アイテム拡大_カード05_829", 6);
  registry.add<CardClip>("アイテム拡大_カード06_830", 5);
  registry.add<HiddenKeyClip>("お菓子の下の鍵");
}

}  // namespace game4
