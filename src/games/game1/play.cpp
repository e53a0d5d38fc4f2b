/*
 * Lays out the item slots and holds the item rules that more than one scene needs.
 */
#include "games/game1/play.h"

namespace game1 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 4, .start_room = 2}) {
  slot(1, {Item::knife});
  slot(2, {Item::handle, Item::key_set, Item::key_cover});
  slot(3, {Item::key, Item::chain});
  slot(4, {Item::spray, Item::squeegee, Item::cleaner}, [this] { return checkerCleanerSlot(); });
  slot(5, {Item::lemon, Item::lemon_slice});
  slot(6, {Item::card_key, Item::plate, Item::signboard, Item::escape_key});
}

ItemKey Play::checkerCleanerSlot() const {
  if (checkerGetItem(Item::cleaner)) return Item::cleaner;
  // Once the spray is used up, a squeegee in hand takes over the slot.
  return item_array[Item::spray] != ItemStates::kHeld && checkerGetItem(Item::squeegee) ? Item::squeegee : Item::spray;
}

void Play::itemKnifeUsedCheck() {
  // Both callers record their own cut first, so whichever cut comes second uses up the knife.
  if (!menu_cut_flag || !checkerGetItem(Item::lemon_slice)) return;
  itemUsedSet(Item::knife);
  refreshDataCheck();
}

void Play::itemCleanerGetCheck(ItemKey key) {
  item_array.set(key, ItemStates::kHeld);
  // Tests for held, not merely obtained: with the spray already used, picking up the squeegee
  // gives just the squeegee.
  const bool both = item_array[Item::squeegee] == ItemStates::kHeld && item_array[Item::spray] == ItemStates::kHeld;
  itemGetSet(both ? Item::cleaner : key);
}

}  // namespace game1
