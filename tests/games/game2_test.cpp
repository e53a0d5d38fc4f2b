/*
 * Plays scripted taps in game 2 from small hand-written saves and checks the items, stored fields
 * and clip labels that result. Each test first calls continueFrom with the fields that matter to
 * it and then runs a script, whose expect lines apply at the point where they stand among the
 * taps.
 */
#include "games/driven_game.h"

namespace {

using Quintabo = DrivenGame;

TEST_F(Quintabo, GlassesOutlastBothDigitLocksUntilTheLetterIsTakenOut) {
  // keta5 has its digits but no pass flag in this save, so the tap on keta5_ok_btn settles the
  // second lock. The taps m1_btn and car1_btn are then made before and after parts_P is taken:
  // place_mc shows car1 the first time and main the second, while glasses_fix stays at 2.
  continueFrom(2, R"({"now_room_number": 3, "item_array": ["glasses_close=2", "glasses_open=1"],
                      "keta3_pass_lock": true, "keta5_input_array": [7, 2, 9, 4, 6]})");
  play(R"(do showcase input_btn keta5_ok_btn back_btn move_L_btn move_L_btn
          expect item glasses_fix 2
          do window m1_btn car1_btn
          expect clip place_mc car1
          do prev_btn m1_btn glasses_front_btn glasses_parts_get_btn close_btn
          expect item parts_P 1
          expect item glasses_fix 2
          do m1_btn car1_btn
          expect clip place_mc main)");
}

TEST_F(Quintabo, DamagedInputsFallBackToTheirStartValues) {
  // Cells are repaired one by one where the length is right: 0 and 5 in height_input_array become
  // 1, while 3 and 2 stay. The ice_scoop_array has three cells instead of twelve, so none of its
  // ones survive.
  continueFrom(2, R"({"frog_input_array": ["E", "X", null, "N"], "height_input_array": [0, 3, 5, 2],
                      "mark_input_array": [6, 5, 1, -1, 2], "ice_scoop_array": [1, 1, 1]})");
  play(R"(expect field frog_input_array ["E","","","N"]
          expect field height_input_array [1,3,1,2]
          expect field mark_input_array [0,5,1,0,2]
          expect field ice_scoop_array [0,0,0,0,0,0,0,0,0,0,0,0])");
}

TEST_F(Quintabo, RoomShowsTheEscapeKeyAsSoonAsTheLastLetterIsIn) {
  // The first cell is the empty one and parts_E fills it. The room's window is checked without a
  // tap on the way back, so it has to change while the close-up is still open.
  continueFrom(2, R"({"now_room_number": 3, "item_array": ["handle=3", "parts_E=1"],
                      "frog_input_array": ["", "P", "N", "O"]})");
  play(R"(do window frog_btn input_btn m5_btn parts1_btn
          expect clip main_place_mc.window_mc escape_key)");
}

TEST_F(Quintabo, BalloonsActAsTheDoorWithoutTheGlasses) {
  // The first tap on balloon_btn, with m6_btn selected, takes escape_key from 1 to 2 and makes the
  // key visible in both views. The second one leads to the ending.
  continueFrom(2, R"({"now_room_number": 2, "item_array": ["handle=3", "parts_P=2", "escape_key=1"]})");
  play(R"(do door
          expect clip place_mc.main_mc.key_mc hidden
          do m6_btn balloon_btn
          expect item escape_key 2
          do back_btn
          expect clip main_place_mc.key_mc visible
          do door
          expect clip place_mc.main_mc.key_mc visible
          do balloon_btn
          expect clip all_rooms_mc ending)");
}

TEST_F(Quintabo, WiderViewsFollowTheBoxAndItsHintsGoOnceItIsOpen) {
  continueFrom(2, R"({"now_room_number": 3, "item_array": ["handle=3"], "keta3_input_array": [8, 3, 3]})");
  play(R"(expect clip window_mc.news_mc visible
          do move_R_btn left box_btn input_btn keta3_n3_btn prev_btn prev_btn back_btn
          expect clip box_mc.keta3_n3_mc 5
          do left box_btn input_btn keta3_n3_btn keta3_ok_btn prev_btn back_btn move_L_btn
          expect clip window_mc.news_mc hidden
          do move_L_btn
          expect clip main_place_mc.balloons_mc visible
          do door
          expect clip too_far_mc hidden)");
}

}  // namespace
