/*
 * Plays scripted taps in game 6 from small saves. The scale is read digit by digit, and the fridge
 * code is worked out from the weights that the game itself holds, so that the two cannot drift
 * apart. The remaining tests cover writing on the sheets, a crane move broken off by a restart,
 * and the repair of saved cells.
 */
#include <map>

#include "games/driven_game.h"

namespace {

using Dravenna = DrivenGame;

TEST_F(Dravenna, TheScaleShowsWeightsWithInnerZerosAndNoLeadingOnes) {
  continueFrom(6, R"({"item_array": ["wrench=3", "stick=2", "scalepan=2"]})");
  play("do p02_left kitchen_btn right_btn counter_btn scale_btn\nexpect clip display_mc hidden");

  // Readings are padded to four characters, a space standing for a hidden digit. The map goes
  // through its keys in alphabetical order, so milk comes last, and the check after the loop
  // relies on that.
  const std::map<std::string, std::string> readings = {{"butter", " 205"}, {"egg", "  60"}, {"milk", "1030"}};
  for (const auto& [food, reading] : readings) {
    play("do prev_btn put_" + food + "_btn scale_btn");
    int place = 1000;
    for (const char digit : reading) {
      const std::string expect = "expect clip d" + std::to_string(place) + "_mc ";
      // Labels run one ahead of the digits, as label 1 shows a 0. For " 205" d1000_mc is hidden
      // and the others show 3, 1 and 6.
      play(digit == ' ' ? expect + "hidden" : expect + "visible\n" + expect + std::to_string(digit - '0' + 1));
      place /= 10;
    }
  }

  play("do prev_btn\nexpect clip place_mc.zoom_mc milk\ndo prev_btn counter_btn\nexpect clip place_mc.zoom_mc ready");
}

TEST_F(Dravenna, TheFridgeCodeIsTheWeightOfAPuddingAndACroissant) {
  continueFrom(6, "{}");
  const nlohmann::json weights = driver.run("field scale_weight_array")["value"];
  int total = 0;
  for (const char* food : {"milk", "egg", "egg", "sugar", "flour", "butter"}) total += weights.at(food).get<int>();

  // The four digits are kept even when the first is 0; a total of 1475 would give 1, 4, 7 and 5.
  const nlohmann::json code = {total / 1000, total / 100 % 10, total / 10 % 10, total % 10};
  play("expect field keta4_pass_array " + code.dump());
}

TEST_F(Dravenna, WritingNeedsThePencilSelectedAndKeepsTheSideShown) {
  // With the sheet selected, a tap on it turns it over. Only after m1_btn selects the pencil does
  // a tap write, which uses up the pencil and gives sheet2. Side s2 stays in view then, but
  // opening the sheet anew starts at s1.
  continueFrom(6, R"({"item_array": ["cupcake=2", "pencil=1", "sheet1=1"]})");
  play(R"(do m4_btn*2 sheet1_2_btn
          expect sound se_paper01
          do m1_btn sheet1_1_btn
          expect sound se_write
          expect item pencil 2
          expect item sheet2 1
          expect clip parts_mc s2
          do close_btn m4_btn*2
          expect clip parts_mc s1)");
}

TEST_F(Dravenna, ACraneMoveThatIsCutShortCanBeMadeAgain) {
  continueFrom(6, R"({"now_room_number": 4, "item_array": ["arm=2", "stickcake=2", "coin=2"]})");
  // The app is killed 80 ticks into the move, and the reloaded game must allow the whole move
  // again, taking coin from 2 to 3.
  play(R"(do p03_passage crane_btn
          tap crane_move_btn
          tick 80
          expect clip prev_btn hidden
          restart
          settle
          do menu6_mc.room_btn load_btn p03_passage crane_btn crane_move_btn
          expect item coin 3
          expect clip prev_btn visible)");
}

TEST_F(Dravenna, CellsOutOfRangeRestoreToTheirStartValues) {
  // Both ends are tried: 6, 0 and -1 turn into the start value 5 in the first array, and 5 and 0
  // into 1 in the second, where 4 is still valid.
  continueFrom(6, R"({"height_input_array": [6, 0, 2, -1, 1], "mark_input_array": [5, 4, 0, 2]})");
  play("expect field height_input_array [5,5,2,5,1]\nexpect field mark_input_array [1,4,1,2]");
}

}  // namespace
