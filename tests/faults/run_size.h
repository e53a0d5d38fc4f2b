#pragma once

#include <cstdlib>

/// The number in an environment variable, by which scripts/faults.sh asks for more than the ordinary suite does.
inline long numberFromEnvironment(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atol(text) : otherwise;
}

inline unsigned firstSeed() { return unsigned(numberFromEnvironment("TARTUVO_SEED", 1)); }
