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

  const std::array<Slot, MENU_MAX>& slots() const { return slots_; }
  /// The item that the slot, from 1, should show now.
  ItemKey checkerSlotItem(int slot) const;
  /// Where a chain stands now.
  ItemKey checkerChainItem(const std::vector<ItemKey>& chain) const;
  void menuDataCheck();

  // Pictures that many things share

  /// Shown until the item is got.
  void viewItemVisibleCheck(Clip& clip, ItemKey key) const { clip.setVisible(!checkerGetItem(key)); }
  /// Frame 1 until `open`; then the item's label until it is got; then "empty".
  void viewPrizeCheck(Clip& clip, bool open, ItemKey prize) const;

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
