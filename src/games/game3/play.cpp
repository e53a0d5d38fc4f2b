/*
 * Deals the game's items out to six slots, so that items which replace or come out of one another
 * share a place.
 */
#include "games/game3/play.h"

namespace game3 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 3}) {
  // The tags share this slot, so the callback names the one taken last.
  slot(1, {Item::tags.begin(), Item::tags.end()}, [this] { return checkerLastTag(); });
  slot(2, {Item::coin});
  slot(3, {Item::lid, Item::key, Item::power_card, Item::paper, Item::special_tag});
  slot(4, {Item::remote, Item::battery1, Item::special_card});
  slot(5, {Item::battery2});
  slot(6, {Item::parts, Item::juice, Item::juice_fix, Item::escape_key});
}

}  // namespace game3
