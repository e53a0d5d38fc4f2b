#pragma once

#include "engine/locks/lock.h"

// Keypads: keys `n0_btn` to `n9_btn` and `ok_btn`, and a `display_mc` with a cell for each digit of the answer. A wrong
// code, or a digit too many, clears the input.

namespace engine {

/// Shows digits right-aligned in the cells `d1_mc` to `d<cells>_mc`; the cells before them show "none".
void viewDigitsCheck(Clip& display, int cells, const Code& digits);

class KeypadLock : public TypedLock {
 protected:
  using TypedLock::TypedLock;

  void inputReset(Clip& device);
  /// Adds the digit, unless the input is full. Tells whether it did.
  bool digitCheck(Clip& device, int digit);

 private:
  void viewInputDisplayCheck(Clip& device) const;
};

/// A cash register's: a key lights on `back_mc` while it is held, and acts fully only when it is let go.
class RegisterLock : public KeypadLock {
 public:
  RegisterLock(Scene& scene, LockRule rule) : KeypadLock(scene, std::move(rule)) {}

  void show(Clip& device);

 private:
  void wireKey(Clip& device, const std::string& code, Action pressed, Action let_go);

  bool regi_over_flag = false;
};

/// A door's: keys act on a click, and there is a `clear_btn`.
class DoorKeypadLock : public KeypadLock {
 public:
  DoorKeypadLock(Scene& scene, LockRule rule) : KeypadLock(scene, std::move(rule)) {}

  void show(Clip& device);

 private:
  void inputClearBtnClick(Clip& device);
};

}  // namespace engine
