#pragma once

#include <chrono>

#include "platform/clock.h"

namespace platform {

/// A clock that moves only when it is told to. It starts at noon on the first of June 2024, and has no time zone.
class FakeClock final : public Clock {
 public:
  void advance(std::chrono::microseconds time) { now_ += time; }

  std::int64_t milliseconds() const override { return now_.time_since_epoch() / std::chrono::milliseconds(1); }

  Date today() const override {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now_));
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}), static_cast<int>(unsigned{date.day()})};
  }

 private:
  std::chrono::sys_time<std::chrono::microseconds> now_ =
      std::chrono::sys_days(std::chrono::year(2024) / 6 / 1) + std::chrono::hours(12);
};

}  // namespace platform
