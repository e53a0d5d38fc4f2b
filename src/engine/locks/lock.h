#pragma once

#include "engine/scene.h"

namespace engine {

/// What every lock is given.
struct LockRule {
  Flag& solved;
  const Answer& answer;
  /// Runs once the flag is set and before the sound and the save: it redraws, or moves to another place.
  Action opened;
  std::string_view sound = "se_unlock01";
};

/// A lock is a member of its scene. The scene's view check hands it the device's clip with show(), and the lock draws
/// its controls and listens to them.
class Lock {
 public:
  Lock(const Lock&) = delete;

  const Answer& answer() const { return rule_.answer; }

 protected:
  static constexpr std::string_view kWrongSound = "se_button01";

  Lock(Scene& scene, LockRule rule) : scene_(scene), rule_(std::move(rule)) {}
  ~Lock() = default;

  bool solved() const { return rule_.solved; }
  /// Opens the lock if the input is right, and tells whether it was.
  bool openCheck(const Code& input);
  void soundPlaySet(std::string_view name) const { scene_.parent_mc.soundPlaySet(name); }
  /// Hears the name of each part of the device that is clicked while the lock is unsolved.
  void onClick(Clip& device, std::function<void(const std::string&)> handler);

  Scene& scene_;

 private:
  const LockRule rule_;
};

/// A lock whose input is entered symbol by symbol, is never saved, and starts empty each time the lock is shown.
class TypedLock : public Lock {
 public:
  const Code& input() const { return input_; }

 protected:
  TypedLock(Scene& scene, LockRule rule) : Lock(scene, std::move(rule)) { scene.typed_locks.push_back(this); }

  bool full() const { return input_.size() >= answer().size(); }
  /// Wires a control that acts both as it goes down and as it is let go or slid off.
  void onHold(Clip& control, Action pressed, Action let_go);

  Code input_;

 private:
  bool held_ = false;
};

}  // namespace engine
