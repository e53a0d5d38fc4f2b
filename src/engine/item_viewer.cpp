#include "engine/item_viewer.h"

#include <utility>

namespace engine {

using stage::Pointer;

ItemViewer::ItemViewer(Clip& clip)
    : Controller(clip), parent_mc(clip.nearest<frame::GameHost>()), play_(clip.nearest<PlayController>()) {
  startSystemItemSet();
}

// The viewer's first frame is "none".
void ItemViewer::startSystemItemSet() { clip().setVisible(false); }

void ItemViewer::itemViewSet(ItemKey key) {
  // The caller's text may not last, and the play controller's does.
  const auto known = play_.item_array.indices().find(key);
  view_item_name = known != play_.item_array.indices().end() ? known->first : ItemKey();
  clip().setVisible(true);
  clip().show(key);
  clip()["close_btn"].on(Pointer::click, this, [this] { closeBtnClick(); });
  parts_mc().on(Pointer::click, this,
                [this](const stage::PointerEvent& click) { itemClickCheck(click.target.name()); });
}

void ItemViewer::expectItems() {
  std::vector<int> frames;
  const ItemKey selected = play_.menu_array[play_.use_item_num];
  for (const PlayController::Slot& slot : play_.slots()) {
    bool next_found = false;
    for (const ItemKey key : slot.items) {
      const bool held = play_.checkerGetItem(key) && !play_.checkerUsedItem(key);
      if (held ? key != selected : play_.checkerGetItem(key) || std::exchange(next_found, true)) continue;
      frames.push_back(clip().def().frameOf(key).value_or(1));
    }
  }
  clip().expectFrames(std::move(frames));
}

void ItemViewer::closeBtnClick() {
  view_item_name = {};
  play_.itemUsedSet();
  clip().setVisible(false);
  clip().show("none");
  parent_mc.soundPlaySet("se_btn_cancel");
}

void ItemViewer::itemClickCheck(const std::string& part) {
  if (const auto action = part_actions_.find(part); action != part_actions_.end()) action->second();
}

void ItemViewer::side(std::string name, stage::Frame frame, std::string_view sound) {
  onPartClick(std::move(name), [this, frame, sound] {
    parts_mc().show(frame);
    if (!sound.empty()) parent_mc.soundPlaySet(sound);
  });
}

void ItemViewer::itemTakeOutSet(ItemKey from, ItemKey item) {
  play_.itemUsedSet(from);
  play_.itemGetSet(item);
}

void ItemViewer::itemCombineCheck(ItemKey shown, ItemKey selected, ItemKey result) {
  if (!play_.checkerUsingItem(selected)) return;
  play_.item_array.set(selected, ItemStates::kUsed);
  itemTakeOutSet(shown, result);
}

void ItemViewer::itemTransformSet(ItemKey from, ItemKey to, std::string_view sound) {
  play_.item_array.set(to, ItemStates::kHeld);
  play_.itemUsedSet(from);
  itemViewSet(to);
  parent_mc.soundPlaySet(sound);
  play_.refreshDataCheck();
}

}  // namespace engine
