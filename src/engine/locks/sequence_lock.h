#pragma once

#include "engine/locks/lock.h"

// Locks opened by a sequence of presses. The device's `lamp_mc` shows frame 1 plus the count. A wrong sequence is
// emptied. show() is for the unsolved device.

namespace engine {

/// A button for each symbol: {"turn_#_btn", {"L", "R"}}.
struct SequenceButtons {
  std::string pattern;
  std::vector<std::string> symbols;
};

class SequenceLock : public TypedLock {
 protected:
  SequenceLock(Scene& scene, LockRule rule, SequenceButtons buttons)
      : TypedLock(scene, std::move(rule)), buttons_(std::move(buttons)) {}

  void reset(Clip& device);
  void viewLampCheck(Clip& device) const { device["lamp_mc"].show(int(input_.size()) + 1); }
  /// Compares, if the input is full.
  void finishCheck(Clip& device);
  /// Hears the symbol of each button that is clicked, after it has been added to the input.
  void onSymbol(Clip& device, std::function<void(const std::string&)> handler);

  const SequenceButtons buttons_;
};

/// The last click compares at once, so the lamp never shows it.
class PressLock : public SequenceLock {
 public:
  /// `pressed` runs on each click, before any comparison.
  PressLock(Scene& scene, LockRule rule, SequenceButtons buttons,
            std::function<void(const std::string& symbol)> pressed = {})
      : SequenceLock(scene, std::move(rule), std::move(buttons)), pressed_(std::move(pressed)) {}

  void show(Clip& device);

 private:
  const std::function<void(const std::string&)> pressed_;
};

/// The device is a prop, and each click plays it from the symbol's label.
class TurnLock : public SequenceLock {
 public:
  TurnLock(Scene& scene, LockRule rule, SequenceButtons buttons)
      : SequenceLock(scene, std::move(rule), std::move(buttons)) {}

  void show(Clip& device);
  /// For the end of each of the prop's animations.
  void turnFinishCheck(Clip& device);

 private:
  void buttonsVisibleSet(Clip& device, bool visible) const;
};

/// While `tN_btn` is held, a picture in the device shows its label "tN". Letting go compares.
class TiltLock : public SequenceLock {
 public:
  /// `moved` runs after each jump of the picture, to draw what is in it.
  TiltLock(Scene& scene, LockRule rule, std::string picture, Action moved = {})
      : SequenceLock(scene, std::move(rule), {"t#_btn", {"1", "2", "3", "4"}}),
        picture_(std::move(picture)),
        moved_(std::move(moved)) {}

  void show(Clip& device);

 private:
  void tiltSet(Clip& device, stage::Frame frame) const;

  const std::string picture_;
  const Action moved_;
};

}  // namespace engine
