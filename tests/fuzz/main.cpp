// libFuzzer's entry points, for the target that TARTUVO_FUZZ_TARGET names.

#include <cstdint>

#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz::TARTUVO_FUZZ_TARGET({reinterpret_cast<const char*>(bytes), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
  const auto target = &fuzz::TARTUVO_FUZZ_TARGET;
  // Half of the seeds keep plain byte changes, so that broken input is tried too. The settings
  // target has no mutator of its own.
  if (target == &fuzz::settings || seed % 2 == 0) return LLVMFuzzerMutate(bytes, size, room);
  char* const text = reinterpret_cast<char*>(bytes);
  // copy() cuts the text at the room given and returns the length written.
  return (target == &fuzz::store ? fuzz::withOtherValues : fuzz::withMoreMarkup)({text, size}, seed).copy(text, room);
}
