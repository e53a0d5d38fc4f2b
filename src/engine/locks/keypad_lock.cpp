#include "engine/locks/keypad_lock.h"

#include <utility>

namespace engine {

void viewDigitsCheck(Clip& display, int cells, const Code& digits) {
  const int blanks = cells - int(digits.size());
  for (int cell = 1; cell <= cells; ++cell) {
    Clip& clip = display[nameOf("d#_mc", cell)];
    cell <= blanks ? clip.show("none") : clip.show(std::stoi(digits[cell - blanks - 1]) + 1);
  }
}

void KeypadLock::viewInputDisplayCheck(Clip& device) const {
  viewDigitsCheck(device["display_mc"], int(answer().size()), input_);
}

void KeypadLock::inputReset(Clip& device) {
  input_.clear();
  viewInputDisplayCheck(device);
}

bool KeypadLock::digitCheck(Clip& device, int digit) {
  if (full()) return false;
  input_.push_back(std::to_string(digit));
  viewInputDisplayCheck(device);
  return true;
}

void RegisterLock::show(Clip& device) {
  inputReset(device);
  for (int digit = 0; digit <= 9; ++digit) {
    wireKey(
        device, nameOf("n#", digit), [this, &device, digit] { regi_over_flag = !digitCheck(device, digit); },
        [this, &device] {
          if (std::exchange(regi_over_flag, false)) inputReset(device);
        });
  }
  wireKey(
      device, "ok", [] {},
      [this, &device] {
        if (!openCheck(input_)) inputReset(device);
      });
}

void RegisterLock::wireKey(Clip& device, const std::string& code, Action pressed, Action let_go) {
  onHold(
      device[code + "_btn"],
      [this, &device, code, pressed = std::move(pressed)] {
        pressed();
        device["back_mc"].show(code);
        soundPlaySet("se_register_input");
      },
      [&device, let_go = std::move(let_go)] {
        device["back_mc"].show(1);
        let_go();
      });
}

void DoorKeypadLock::show(Clip& device) {
  inputReset(device);
  onClick(device, [this, &device](const std::string& part) {
    if (const std::optional<int> digit = numberIn(part, "n#_btn", 0, 9)) {
      digitCheck(device, *digit) ? soundPlaySet("se_input_key") : inputClearBtnClick(device);
    } else if (part == "clear_btn" || (part == "ok_btn" && !openCheck(input_))) {
      inputClearBtnClick(device);
    }
  });
}

void DoorKeypadLock::inputClearBtnClick(Clip& device) {
  inputReset(device);
  soundPlaySet("se_input_clear");
}

}  // namespace engine
