#pragma once

#include <cstdint>

namespace platform {

/// A day of the calendar. Month and day count from 1.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

/// The wall clock. Animations count ticks and never ask it.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Since the start of 1970.
  virtual std::int64_t milliseconds() const = 0;

  /// In the player's time zone.
  virtual Date today() const = 0;
};

}  // namespace platform
