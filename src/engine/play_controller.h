#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/names.h"
#include "engine/record.h"
#include "frame/game_host.h"

namespace engine {

class ItemBar;
class ItemViewer;

/// Shows the label once its state is reached, and frame 1 until then.
inline void viewStateCheck(Clip& clip, bool reached, std::string_view label) {
  reached ? clip.show(label) : clip.show(1);
}

/// Holds a running game's whole state. A game derives from it, declares its fields on `record`, and gives its slots in
/// its constructor. Every change of a field is followed at once by refreshDataCheck().
class PlayController : public stage::Controller {
 public:
  static constexpr int MENU_MAX = 6;

  struct Layout {
    int rooms;
    int start_room = 1;
  };

  /// What one slot of the item bar can show.
  struct Slot {
    /// A chain: the slot moves on to the next item once this one is used and the next is got.
    std::vector<ItemKey> items;
    /// If given, chooses among the items instead.
    std::function<ItemKey()> rule;
  };

  PlayController(Clip& clip, Layout layout);

  frame::GameHost& parent_mc;
  const int ROOMS_MAX;
  Record record;
  Counter now_room_number;
  ItemStates item_array{record, "item_array"};
  /// The item that each slot shows, from entry 1.
  std::array<ItemKey, MENU_MAX + 1> menu_array;
  /// The selected slot, or 0. Rules ask checkerUsingItem() instead.
  int use_item_num = 0;
  bool error_view_flag = false;

  Clip& all_rooms_mc() const { return clip()["all_rooms_mc"]; }
  ItemBar& menu_mc() const;
  ItemViewer& item_mc() const;

  // Items

  bool checkerGetItem(ItemKey key) const { return item_array[key] >= ItemStates::kHeld; }
  bool checkerUsedItem(ItemKey key) const { return item_array[key] >= ItemStates::kUsed; }
  /// Whether the item is held and selected.
  bool checkerUsingItem(ItemKey key) const;

  /// Gives the item: bar, viewer, sound and save.
  void itemGetSet(ItemKey key);
  /// Clears the selection and redraws the bar, after an item's state was set.
  void itemUsedSet();
  /// Sets the item's state, then as above.
  void itemUsedSet(ItemKey key, int state = ItemStates::kUsed);
  /// The use of an item on a thing. If it is the selected one it becomes used, `redraw` runs, the sound plays and the
  /// game is saved. Returns whether that happened.
  bool itemUseCheck(ItemKey key, std::string_view sound, const Action& redraw);
  /// The same for a thing that rattles without its item.
  void itemFitCheck(ItemKey key, std::string_view sound, const Action& redraw);
  /// A click on a lock that takes a key. The click that uses the key only unlocks it; from the next on this returns
  /// true, for the caller to open the thing.
  bool itemUnlockCheck(ItemKey key, const Action& redraw);
  /// A used item goes a stage further, as a fitted handle is turned: `redraw`, the sound if there is one, and a save.
  void itemFurtherSet(ItemKey key, std::string_view sound, const Action& redraw);

  const std::array<Slot, MENU_MAX>& slots() const { return slots_; }
  /// The item that the slot, from 1, should show now.
  ItemKey checkerSlotItem(int slot) const;
  /// Where a chain stands now.
  ItemKey checkerChainItem(const std::vector<ItemKey>& chain) const;
  void menuDataCheck();

  // Pictures that many things share

  /// Shown until the item is got.
  void viewItemVisibleCheck(Clip& clip, ItemKey key) const { clip.setVisible(!checkerGetItem(key)); }
  /// Frame 1 until `open`; then `label`, or else the item's own, until the item is got; then "empty".
  void viewPrizeCheck(Clip& clip, bool open, ItemKey prize, std::string_view label = {}) const;
  /// Frame 1; `freed` once the item is used on the thing; `opened` once the item is a stage further.
  void viewOpeningCheck(Clip& clip, ItemKey key, std::string_view freed, std::string_view opened) const;

  // Rooms and saving

  /// Shows room `now_room_number`, and saves.
  void roomsMoveSet();
  /// The exit door has begun to open.
  virtual void endingStartCheck() {}
  /// Writes the record, and opens or closes the save-error window by how that went.
  void refreshDataCheck();

 protected:
  /// Declares a slot, from 1, and with it those items of the game.
  void slot(int number, std::vector<ItemKey> items, std::function<ItemKey()> rule = {});

 private:
  void startGameSet();
  nlohmann::json checkerSaveDataGet() const;
  void saveDataReadCheck();

  void readyWindowViewSet();
  void readyWindowHiddenSet();
  void readyStartBtnClick();

  void errorSaveFailedStart();
  void errorSaveBtnClick();
  void errorSaveAlertViewSet();
  void errorOkBtnClick();
  void errorSaveBtnReset();

  std::array<Slot, MENU_MAX> slots_;
};

}  // namespace engine
