#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display and no sound card.
# "./test.sh sanitize" does the same under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh app test
scripts/format.sh --check
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
