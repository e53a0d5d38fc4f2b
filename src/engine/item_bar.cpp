#include "engine/item_bar.h"

#include "engine/item_viewer.h"

namespace engine {

ItemBar::ItemBar(Clip& clip) : Controller(clip), root_mc(clip.nearest<PlayController>()) {
  clip.onFrame(1, [this] { startSystemMenuSet(); });
}

void ItemBar::startSystemMenuSet() {
  for (int slot = 1; slot <= PlayController::MENU_MAX; ++slot) {
    slotClip(slot).on(stage::Pointer::press, this, [this, slot] { menuBtnPressCheck(slot); });
  }
  menuViewSet();
}

void ItemBar::menuViewSet() {
  const Record::Drawing drawing(root_mc.record);
  root_mc.menuDataCheck();
  root_mc.item_mc().expectItems();
  for (int slot = 1; slot <= PlayController::MENU_MAX; ++slot) {
    const ItemKey key = root_mc.menu_array[slot];
    Clip& button = slotClip(slot);
    button.setVisible(root_mc.checkerGetItem(key));
    if (!button.visible()) continue;

    if (root_mc.checkerUsedItem(key)) {
      button.show("used");
    } else {
      viewStateCheck(button, root_mc.use_item_num == slot, "select");
    }
    button["item_mc"].show(key);
  }
}

bool ItemBar::checkerMenuItemUseful(int slot) const {
  const Clip& button = slotClip(slot);
  return button.visible() && button.label() != "used";
}

void ItemBar::menuBtnPressCheck(int slot) {
  if (!checkerMenuItemUseful(slot)) return;
  if (root_mc.use_item_num != slot) {
    root_mc.use_item_num = slot;
    menuViewSet();
  } else if (const ItemKey key = root_mc.menu_array[slot]; root_mc.item_mc().view_item_name != key) {
    root_mc.item_mc().itemViewSet(key);
    root_mc.parent_mc.soundPlaySet("se_item_view");
  }
}

}  // namespace engine
