#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Random numbers. The seed is all that differs between a player's run and a test's.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// One of 1 to `count`, each as likely as the others.
  int pick(int count) { return std::uniform_int_distribution(1, count)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
