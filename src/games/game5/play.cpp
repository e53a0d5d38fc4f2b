/*
 * Sets up the play with four rooms and divides the items over six slots, each item listed in
 * exactly one.
 */
#include "games/game5/play.h"

namespace game5 {

Play::Play(Clip& clip) : PlayController(clip, {.rooms = 4}) {
  slot(1, {Item::jam1, Item::dart1});
  slot(2, {Item::jam2});
  slot(3, {Item::screwdriver, Item::dart2});
  slot(4, {Item::card_key, Item::scissors, Item::case_close, Item::case_open, Item::key, Item::coin});
  slot(5, {Item::cookware});
  slot(6, {Item::material, Item::crepe, Item::escape_key});
}

}  // namespace game5
