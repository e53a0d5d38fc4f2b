#include "engine/locks/slot_lock.h"

namespace engine {

void viewSlotsCheck(Clip& device, const Cells& input, std::string_view picture) {
  const std::vector<std::string>& texts = input.form().texts;
  for (int cell = 1; cell <= input.size(); ++cell) {
    Clip& clip = device[nameOf(picture, cell)];
    clip.setVisible(input[cell] != 0);
    if (clip.visible()) texts.empty() ? clip.show(input[cell]) : clip.show(texts.at(input[cell]));
  }
}

void SlotLock::show(Clip& device) {
  onClick(device, [this](const std::string& part) {
    const int slots = perSlot() ? input_.size() : input_.form().max;
    if (const std::optional<int> slot = numberIn(part, controls_.slot, 1, slots)) {
      slotClickCheck(*slot);
    } else if (part == controls_.ok && !openCheck(input_.code())) {
      soundPlaySet(kWrongSound);
    }
  });
}

int SlotLock::itemIn(int slot) const {
  if (perSlot()) return input_[slot];
  for (int item = 1; item <= input_.size(); ++item) {
    if (input_[item] == slot) return item;
  }
  return 0;
}

void SlotLock::slotClickCheck(int slot) {
  PlayController& play = scene_.play();
  if (const int item = itemIn(slot); item != 0) {
    input_.set(perSlot() ? slot : item, 0);
    play.itemGetSet(controls_.items.at(item - 1));
    return controls_.changed();
  }
  for (int item = 1; item <= int(controls_.items.size()); ++item) {
    if (play.checkerUsingItem(controls_.items[item - 1])) return placeSet(item, slot);
  }
}

void SlotLock::placeSet(int item, int slot) {
  perSlot() ? input_.set(slot, item) : input_.set(item, slot);
  scene_.play().itemUsedSet(controls_.items[item - 1]);
  if (controls_.ok.empty() && openCheck(input_.code())) return;
  controls_.changed();
  soundPlaySet(controls_.placed_sound);
  scene_.play().refreshDataCheck();
}

}  // namespace engine
