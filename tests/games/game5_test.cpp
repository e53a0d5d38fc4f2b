/*
 * Plays scripted taps in game 5 from small saves. Two kinds of check recur: a tap that must find
 * nothing to reach, made through driver.run so that its answer can be compared, and a state that
 * must look the same in a close-up, in the room and after a restart.
 */
#include "games/driven_game.h"

namespace {

using Lisquomet = DrivenGame;

TEST_F(Lisquomet, ACookingStepOutOfRangeStartsTheCrepeAgain) {
  // Steps 6 and 7 are accepted, the latter shown as the finished crepe, while 8 and -1 lie just
  // outside the range and start again at step0. The values are text because they are pasted into
  // the save.
  for (const auto& [stored, picture] : {std::pair{"6", "step6"}, {"7", "crepe"}, {"8", "step0"}, {"-1", "step0"}}) {
    SCOPED_TRACE(stored);
    continueFrom(5, std::string(R"({"now_room_number": 2, "item_array": ["card_key=3", "material=2", "cookware=2"],
                                    "cooking_step_number": )") +
                        stored + "}");
    play(std::string("do p03_right kitchen_btn\nexpect clip cooking_mc ") + picture);
  }
}

TEST_F(Lisquomet, TheKitchenIsOutOfReachUntilTheShutterIsUp) {
  continueFrom(5, R"({"now_room_number": 2, "item_array": ["card_key=2"]})");
  play("do p03_right");
  EXPECT_EQ(driver.run("tap kitchen_btn")["ok"], false);
  play("do shutter_btn shutter_open_btn prev_btn kitchen_btn");
}

TEST_F(Lisquomet, TheFridgeGivesNothingWhileShutAndNothingTwice) {
  // jam2 is already at 2, so jam_btn has nothing to give even with the door open. The material is
  // tried shut, taken once, and tried again.
  continueFrom(5, R"({"now_room_number": 2, "item_array": ["card_key=3", "jam2=2"], "jam_set_array": [0, 3],
                      "keta4_pass_lock": true})");
  play("do p03_right kitchen_btn cold_btn");
  EXPECT_EQ(driver.run("tap material_btn")["ok"], false);
  play("do cold_open_btn material_btn close_btn");
  EXPECT_EQ(driver.run("tap material_btn")["ok"], false);
  EXPECT_EQ(driver.run("tap jam_btn")["ok"], false);
}

TEST_F(Lisquomet, TheCabinetLooksUnlockedAtOnceAndFromTheRoom) {
  continueFrom(5, R"({"now_room_number": 4,
                      "item_array": ["card_key=3", "scissors=3", "case_close=2", "case_open=2", "key=1"]})");
  // The key changes the lock and not the door: zoom_mc stays shut while the door_mc inside it
  // already shows unlock.
  play("expect clip door_mc locked\ndo p02_left cabinet_btn m4_btn cabinet_open1_btn");
  play("expect clip place_mc.zoom_mc shut\nexpect clip place_mc.zoom_mc.door_mc unlock");
  play("do prev_btn back_btn\nexpect clip door_mc unlock");
}

TEST_F(Lisquomet, TheSecondDartIsSpentOnlyOnceTheFrogHasLanded) {
  continueFrom(5, R"({"now_room_number": 4, "item_array": ["jam1=2", "dart1=1", "screwdriver=2", "dart2=2"]})");
  // Kills the app and loads the game from the list, so what is expected afterwards comes from the
  // store and not from memory.
  const std::string come_back = "restart\nsettle\ndo menu5_mc.room_btn load_btn\n";
  // Ten ticks in, the throw is still under way. Despite the button's name it is dart1 that is
  // spent, from 1 to 2, and a kill at this point must leave it at 1 with the balloon whole.
  play("do p02_left sky_btn m1_btn\ntap sky_dart2_btn\ntick 10\nexpect clip prev_btn hidden");
  play(come_back + "expect item dart1 1\nexpect clip frog_mc balloon");
  play("do p02_left sky_btn m1_btn sky_dart2_btn");
  play(come_back + "expect item dart1 2\nexpect clip frog_mc landing");
}

}  // namespace
