#pragma once

#include "engine/locks/lock.h"

namespace engine {

struct SlotControls {
  /// What the saved cells stand for. In both, 0 is for nothing, and items and slots count from 1.
  enum class Kept {
    per_slot,  ///< Cell n holds the number of the item in slot n.
    per_item,  ///< Cell n holds the number of the slot that item n is in.
  };

  std::string slot;  ///< With "#" for the slot's number.
  std::vector<ItemKey> items;
  Kept kept = Kept::per_slot;
  /// With no OK button, every placing compares.
  std::string ok;
  std::string_view placed_sound = "se_object01";
  /// Redraws, after an item has gone in or come out.
  Action changed;
};

/// Each cell's picture is hidden at 0, and otherwise shows the frame of the cell's value, or the label of its text.
void viewSlotsCheck(Clip& device, const Cells& input, std::string_view picture);

/// Slots that take the selected item, and give it back on another click.
class SlotLock : public Lock {
 public:
  SlotLock(Scene& scene, LockRule rule, Cells& input, SlotControls controls)
      : Lock(scene, std::move(rule)), input_(input), controls_(std::move(controls)) {}

  void show(Clip& device);

 private:
  bool perSlot() const { return controls_.kept == SlotControls::Kept::per_slot; }
  /// The number of the item in the slot, or 0.
  int itemIn(int slot) const;
  void slotClickCheck(int slot);
  void placeSet(int item, int slot);

  Cells& input_;
  const SlotControls controls_;
};

}  // namespace engine
