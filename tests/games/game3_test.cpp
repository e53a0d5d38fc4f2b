/*
 * Plays scripted taps in game 3 from small saves. The cases follow the tag rack, where item counts
 * and tag_get_number have to agree, the repair of a bad saved number, the marks on the display,
 * and a print run that is interrupted by a restart.
 */
#include "games/driven_game.h"

namespace {

using Game3 = DrivenGame;

TEST_F(Game3, RackLendsOneTagAtATime) {
  continueFrom(3, R"({"now_room_number": 3})");
  // Taking tag2 puts tag4 back: its count returns to 0 as tag2 rises to 1, and tag_get_number
  // names the tag that is out. Tapping tag4_btn swaps them again.
  play(R"(do p02_table tag_btn tag4_btn close_btn tag2_btn close_btn
          expect item tag4 0
          expect item tag2 1
          expect field tag_get_number 2
          do tag2_btn
          expect clip place_mc tag
          do tag4_btn
          expect item tag2 0
          expect item tag4 1)");
}

TEST_F(Game3, DoorCodeWithNoTagInHandUsesNoneAndClosesTheRack) {
  continueFrom(3, "{}");
  play(R"(do p03_left door_btn input_btn n5_btn n7_btn*2 n5_btn n2_btn ok_btn
          expect field door_pass_lock true
          expect item tag1 0
          do prev_btn back_btn move_L_btn p02_table tag_btn tag3_btn
          expect item tag3 0)");
}

// The tags run from 1 to 6, so a stored 7 falls back to 1, and the rack still lends tag5
// afterwards.
TEST_F(Game3, TagNumberOutOfRangeIsNotRestored) {
  continueFrom(3, R"({"now_room_number": 3, "tag_get_number": 7})");
  play(R"(expect field tag_get_number 1
          do p02_table tag_btn tag5_btn
          expect item tag5 1)");
}

TEST_F(Game3, MarksOpenOnlyWhileTheDisplayShowsThem) {
  continueFrom(3, R"({"tag_get_number": 2, "item_array":
      ["tag2=1", "lid=2", "key=2", "power_card=2", "remote=2", "battery1=2", "special_card=1"]})");
  play(R"(do p02_register regi_scan_btn display_btn
          expect clip display_mc 1
          do m4_btn regi_scan_btn m1_btn regi_scan_btn display_btn
          expect clip display_mc number
          do m4_btn regi_scan_btn display_btn
          expect clip place_mc display)");
}

TEST_F(Game3, PrintRunCutShortCanBeStartedAgain) {
  // The 160 ticks end inside the print run, as the hidden prev_btn shows. After the restart paper
  // must still be 2, or the printer could not be started again.
  continueFrom(3, R"({"item_array": ["lid=2", "key=2", "power_card=2", "paper=2"]})");
  play(R"(do p03_left door_btn printer_btn
          tap printer_print_btn
          tick 160
          expect clip prev_btn hidden
          restart
          settle
          do menu3_mc.room_btn load_btn p03_left door_btn printer_btn
          expect item paper 2
          sounds
          do printer_print_btn)");
  // The script asks for the sounds once before its last tap, so that this reading holds those of
  // the second run alone.
  EXPECT_EQ(driver.run("sounds")["sounds"], drive::Driver::Json(std::vector<std::string>(6, "se_printer")));
  play("expect item paper 3");
}

}  // namespace
