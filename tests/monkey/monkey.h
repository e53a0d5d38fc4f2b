#pragma once

#include <functional>
#include <random>

#include "monkey/player.h"

namespace monkey {

/// Presses, slides, releases and deactivates at random, mostly on things that answer, and seldom waits for an
/// animation to end. Now and then the window changes size, the disk fails or recovers, or the app is killed.
class Monkey {
 public:
  Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

  /// At least so many presses, slides, releases and deactivations. It leaves the app in front and the pointer up.
  void play(long events);

  long events() const { return events_; }
  /// Called after every event.
  std::function<void()> after_event;

 private:
  void act();
  void press();
  void slide();
  void release();
  void deactivate();
  void wait(int most_ticks);
  void mishap();
  void counted();

  stage::Point somewhere();
  stage::Point pointIn(const stage::Rect& box);
  int below(std::size_t bound) { return int(random_() % bound); }
  stage::Stage& stage() { return player_.app().stage(); }

  Player& player_;
  std::mt19937 random_;
  stage::Point pointer_;
  long events_ = 0;
};

}  // namespace monkey
