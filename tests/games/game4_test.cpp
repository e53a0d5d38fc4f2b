/*
 * Plays scripted taps in game 4 from small saves, mostly to check that a state changes at the
 * right moment and not before. The coin machine, the turning cards, the sweets over the key and
 * the niche are each taken through a change and then through the case that must undo or refuse it.
 */
#include "games/driven_game.h"

namespace {

using Game4 = DrivenGame;

TEST_F(Game4, LoadedMachineRefusesASecondCoin) {
  // Both flag values stand for a machine that already holds coin1, and coin2 must be refused in
  // either.
  for (const std::string stage : {"1", "2"}) {
    continueFrom(4, R"({"card_pass_lock": true, "item_array": ["coin1=2", "sweets=2", "coin2=1"],
                        "machine_set_number": 1, "machine_set_flag": )" +
                        stage + "}");
    play("do p03_machine m2_btn");
    // The tap goes through driver.run because its refusal is the answer wanted here.
    EXPECT_FALSE(driver.run("tap machine_coin_btn")["ok"]);

    // Nor does the rule rely on the picture's withholding the slot.
    driver.app().stage().root().visit([](stage::Clip& clip) {
      // Showing frame 1 brings the slot back into reach, so the next tap gets as far as the button
      // and the game's own rule has to turn it down.
      if (clip.def().symbol == "キャンマ01_656") clip.show(1);
    });
    play(R"(do machine_coin_btn
            expect item coin2 1
            expect field machine_set_number 1
            expect field machine_set_flag )" +
         stage);
  }
}

TEST_F(Game4, DamagedRecordKeepsOnlyWhatIsInRange) {
  // Cells from 1 to 4 are kept and others become 1, so [2, "x", 0, 5, 4] gives [2,1,1,1,4]. With 7
  // as its number the machine counts as unloaded, although the flag alone would be valid, and so
  // it takes coin1.
  continueFrom(4, R"({"item_array": ["coin1=1"], "machine_set_flag": 2, "machine_set_number": 7,
                      "can_input_array": [2, "x", 0, 5, 4], "ghost_input_array": [null, 3, 0]})");
  play(R"(expect field can_input_array [2,1,1,1,4]
          expect field ghost_input_array [1,3,1]
          do p03_machine m6_btn machine_coin_btn machine_turn_btn capsule_btn
          expect item capsule1 1)");
}

TEST_F(Game4, CardTurnsOnlyIfItsTurnIsSeenThrough) {
  continueFrom(4, R"({"item_array": ["card3=1", "card4=1"]})");
  // A bare tap followed by three ticks leaves the turn unfinished, and closing then must not store
  // the new side. The later turns run to their end and switch the cell to 1 and back to 0.
  play(R"(do m1_btn*2
          tap card_turn_btn
          tick 3
          do close_btn
          expect field card_side_array [0,0,0]
          do m1_btn*2 card_turn_btn
          expect field card_side_array [0,1,0]
          expect clip m1_btn select
          do card_turn_btn
          expect field card_side_array [0,0,0])");
}

TEST_F(Game4, SweetsComeBackOnlyWhileTheKeyIsUnderThem) {
  continueFrom(4, R"({"now_room_number": 5, "card_pass_lock": true, "item_array": ["sweets=2"]})");
  play(R"(expect clip m2_btn.item_mc.hidden_key_mc visible
          do p02_cabinet cabinet_open_btn
          expect clip place_mc.main_mc.hidden_key_mc visible
          do sweets_get_btn
          expect clip main_place_mc up
          do sweets_up_btn key_get_btn close_btn m2_btn sweets_set_btn sweets_get_btn
          expect item sweets 2
          expect clip m2_btn.item_mc.hidden_key_mc hidden
          expect clip place_mc.main_mc.hidden_key_mc hidden
          expect clip main_place_mc flags)");
}

TEST_F(Game4, NicheShutsAgainWhenItsPatternIsBroken) {
  // The sixteen saved cells form the pattern that opens the niche; a single tap on b1_btn is
  // enough to break it.
  continueFrom(4, R"({"block_input_array": [0,1,1,1, 1,0,0,1, 1,1,1,0, 1,0,1,0]})");
  play(R"(do move_R_btn*2
          expect clip niche_L_mc scissors
          do move_L_btn*2 p04_device b1_btn back_btn move_R_btn*2
          expect clip niche_L_mc shut)");
}

}  // namespace
