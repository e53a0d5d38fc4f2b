/*
 * Groups the items that share a slot and holds the card and board logic that several rooms call. A
 * card slot finds its picture through a callback, so it follows card_side_array and
 * card_pass_lock, while the board is drawn straight from block_input_array.
 */
#include "games/game4/play.h"

namespace game4 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 5}) {
  cardSlot(1, 2, {Item::parts1, Item::handle, Item::juice_close, Item::juice_open});
  cardSlot(2, 3, {Item::sweets, Item::coin2, Item::capsule2, Item::object2});
  cardSlot(3, 1, {Item::key, Item::box_close, Item::box_open, Item::candy, Item::coin3, Item::capsule3, Item::object3});
  slot(4, {Item::scissors});
  slot(5, {Item::parts2});
  slot(6, {Item::coin1, Item::capsule1, Item::object1, Item::escape_key});
}

void Play::cardSlot(int number, int pair, const std::vector<ItemKey>& chain) {
  // Faces count from 1 and indexes from 0: pair 3 takes indexes 4 and 5, which are card5 and
  // card6.
  std::vector<ItemKey> items = {Item::cards.at(2 * pair - 2), Item::cards.at(2 * pair - 1)};
  items.insert(items.end(), chain.begin(), chain.end());
  slot(number, std::move(items), [this, pair, chain] {
    if (card_pass_lock && checkerGetItem(chain.front())) return checkerChainItem(chain);
    return Item::cards.at(checkerItemCardNumber(pair) - 1);
  });
}

void Play::itemCardGetCheck(int face) {
  // The face must be odd. Face 3 marks card4 as held and then gets card3, whereas face 6 would
  // make at() throw.
  const int reverse = face + 1;
  item_array.set(Item::cards.at(reverse - 1), ItemStates::kHeld);
  itemGetSet(Item::cards.at(face - 1));
}

void Play::viewBlockDeviceCheck(Clip& board) const {
  if (checkerBlockDeviceLeftUnlock()) {
    board.show("L");
  } else if (checkerBlockDeviceRightUnlock()) {
    board.show("R");
  } else {
    board.show(1);
  }
  for (int piece = 1; piece <= block_input_array.size(); ++piece) {
    viewBlockDevicePieceCheck(board[nameOf("b#_btn", piece)], piece);
  }
}

}  // namespace game4
