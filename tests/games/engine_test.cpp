// The engine, tried on game 1.

#include "drive/reach.h"
#include "games/driven_game.h"

namespace {

using Engine = DrivenGame;

TEST_F(Engine, ARestoreTakesOnlyWhatFits) {
  // Each value is judged by itself: room 5, the number 1 for a flag, knife=4 and 2.5 fall back to
  // their defaults, while their neighbours stay. 4294967297 is 2^32 + 1 and would pass as 1 if it
  // were cut to 32 bits before the check. A list of the wrong length, like the three niche
  // entries, is refused whole.
  continueFrom(1, R"({"now_room_number": 5, "turn_pass_lock": 1, "menu_cut_flag": true,
      "item_array": ["key=3", "knife=4", "lemon=-1", "plate", "spray=x", "sword=1", 7],
      "keta4_input_array": [57, 9, "3", 4294967297], "color_input_array": [0, 5, null, 2.5, 2], "niche_input_array": [1, 1, 1]})");
  play(R"(expect field now_room_number 2
          expect field turn_pass_lock false
          expect field menu_cut_flag true
          expect item key 3
          expect item knife 0
          expect item lemon 0
          expect item plate 0
          expect item spray 0
          expect field keta4_input_array [0,9,0,0]
          expect field color_input_array [1,5,1,1,2]
          expect field niche_input_array [0,0,0,0])");
}

TEST_F(Engine, ANewGameLeavesTheOldRecordUntilItsFirstChange) {
  continueFrom(1, R"({"now_room_number": 4, "item_array": ["knife=1"], "unknown": 1})");
  const nlohmann::json old_record = store->written["room1"];
  // Looking at a scene and leaving it is no change, so nothing may be written yet.
  play("restart\nsettle\ndo menu1_mc.room_btn new_btn yes_btn start_btn lid back_btn");
  EXPECT_EQ(store->written["room1"], old_record);

  // The rooms form a ring: from room 2 to the left come 1 and then 4.
  play("do move_L_btn move_L_btn");
  const nlohmann::json& record = store->written["room1"];
  EXPECT_EQ(record["now_room_number"], 4);
  // The new game's knife replaces the old entry and is not added beside it.
  EXPECT_EQ(std::ranges::count(record["item_array"], "knife=0"), 1);
  // Keys that the game does not know outlive the overwriting.
  EXPECT_EQ(record["unknown"], 1);
  EXPECT_FALSE(record.contains("turn_pass_array"));
}

TEST_F(Engine, TheSaveErrorWindowOpensOnceAndClosesAtTheNextGoodSave) {
  continueFrom(1, "{}");
  store->failing = true;
  // The first failed save opens the window by itself. The second leaves it at frame 1, where
  // error_btn can still open it by hand.
  play(R"(do move_R_btn
          expect clip error_mc error
          do error_first_btn alert_mc.ok_btn move_R_btn
          expect clip error_mc 1
          do error_btn alert_mc.ok_btn)");
  store->failing = false;
  play("do move_R_btn\nexpect clip error_mc hidden");
  // Three moves right from room 2 lead over 3 and 4 to 1, so the moves made while saving failed
  // are not lost.
  EXPECT_EQ(store->written["room1"]["now_room_number"], 1);
}

TEST_F(Engine, ASlotSelectsThenViewsAndAUsedOneDoesNeither) {
  continueFrom(1, R"({"item_array": ["knife=1", "handle=2", "lemon=1"]})");
  // The number after an item's name is its state: with 1 its slot can be selected, with 2 it shows
  // as used. Selecting is silent, and a second tap on the selected slot opens the view. While that
  // is open, a tap on another slot changes nothing, and closing it also drops the selection.
  play(R"(sounds
          do m1_btn m5_btn m2_btn
          expect sound none
          expect field use_item_num 5
          expect clip m1_btn 1
          expect clip m2_btn used
          expect clip m3_btn hidden
          do m5_btn
          expect sound se_item_view
          do m5_btn lemon_slice_btn
          expect sound none
          do m1_btn
          expect clip item_mc lemon
          do close_btn
          expect field use_item_num 0)");
}

TEST_F(Engine, AZoomTakesTenTicksAndIgnoresTapsMeanwhile) {
  continueFrom(1, "{}");
  // Ticks are counted by hand here, since the states in between are what matters.
  play("tap lid\ntick 1");
  const stage::Clip& layer = *drive::clipsNamed(driver.app().stage(), "zoom_mc").front();
  EXPECT_FLOAT_EQ(layer.scale().x, 0.1f);
  EXPECT_EQ(layer.alpha(), 0);

  // Where an arrow stands, and then where the back button does.
  play("tap 60 420\ntick 8\ntap 360 780\ntick 1");
  // 1 + 8 + 1 ticks make the ten; the two taps on the way have not disturbed the zoom.
  EXPECT_EQ(layer.position(), (stage::Point{10, 10}));
  EXPECT_EQ(layer.alpha(), 1);
  EXPECT_FALSE(driver.app().stage().underWay());

  // After nine ticks the scene is still there, and the tenth removes it.
  play("tap back_btn\ntick 5\ntap 360 700\ntick 4\nexpect clip place_mc visible\ntick 1");
  EXPECT_TRUE(drive::clipsNamed(driver.app().stage(), "place_mc").empty());
  // One step right of room 2, so the early tap on the arrow has not turned the room.
  play("do move_R_btn\nexpect field now_room_number 3");
}

TEST_F(Engine, ASequenceIsEmptiedWhenWrongOrLeft) {
  continueFrom(1, R"({"now_room_number": 1})");
  // Five correct turns bring the lamp to 6. The wrong sixth first hides prev_btn, and only after a
  // pause come the sound and the reset to 1. Three turns to the right are then forgotten by
  // leaving the device.
  play(R"(do front device_btn turn_L_btn*5
          expect clip lamp_mc 6
          sounds
          tap turn_L_btn
          expect clip prev_btn hidden
          expect sound none
          settle
          expect sound se_button01
          expect clip lamp_mc 1
          do turn_R_btn*3 prev_btn device_btn
          expect clip lamp_mc 1)");
}

TEST_F(Engine, ALitPanelIgnoresTapsAndAWrongOrderDarkensAll) {
  continueFrom(1, R"({"now_room_number": 3})");
  // The second tap on p1 must not count as an entry. Seven lit panels make no sound even though
  // their order is already wrong; the eighth brings the verdict.
  play("do panel\nsounds\ndo p1_btn*2 p2_btn p3_btn p4_btn p5_btn p6_btn p7_btn\nexpect sound none");
  EXPECT_EQ(driver.run("clip p7_btn")["alpha"], 1);
  play("do p8_btn\nexpect sound se_button01");
  EXPECT_EQ(driver.run("clip p7_btn")["alpha"], 0);
}

TEST_F(Engine, TheKeypadClearsOnADigitTooManyAndActsWhenAKeyIsSlidOff) {
  continueFrom(1, R"({"now_room_number": 4, "item_array": ["key=3"]})");
  // Digits fill up from the right, and a digit's frame is its value plus one: after 1, 2, 3 the 1
  // stands in d4 at frame 2 and the 3 in d6 at frame 4. The seventh digit clears the display on
  // its release and is not entered itself. Moving off the held ok_btn acts just as a release
  // would.
  play(R"(do register input_btn n1_btn n2_btn n3_btn
          expect clip d3_mc none
          expect clip d4_mc 2
          expect clip d6_mc 4
          do n0_btn*3
          press n9_btn
          expect clip back_mc n9
          expect clip d6_mc 1
          release
          expect clip d6_mc none
          do n4_btn n5_btn n2_btn n8_btn n3_btn n6_btn
          press ok_btn
          expect field regi_pass_lock false
          move 360 1050
          expect field regi_pass_lock true
          release)");
}

TEST_F(Engine, TheDoorTakesNoTapsWhileItOpensAndChangesTheMusicOnItsWay) {
  continueFrom(1, R"({"now_room_number": 4, "item_array": ["escape_key=2"]})");
  // The ending music is already playing 20 ticks in, before the ending itself shows.
  play(R"(do door
          tap door_btn
          expect sound se_door_open
          tick 10
          tap 360 420
          expect sound none
          tick 10
          expect sound bgm_ending01
          settle
          expect clip all_rooms_mc ending)");
}

TEST_F(Engine, AScenesBackdropAgreesWithItsRoom) {
  continueFrom(1, R"({"now_room_number": 4, "item_array": ["spray=2"]})");
  // The window behind the frog must follow the spray's state in the record, like the room's own.
  play("do frog\nexpect clip room_mc.window_mc bubble");
}

}  // namespace
