#!/usr/bin/env bash
# Runs the fault tests at full size, under the sanitizers: faults.sh [kills] [random] [fuzz]. With no word, all three.
# TARTUVO_SEED picks other random runs, and TARTUVO_FUZZ_SECONDS another time for each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

kills() { TARTUVO_KILLS=1000 build/sanitize/tests/faults_tests --gtest_filter='Kills.*'; }

# A million events over the six games.
random() { TARTUVO_EVENTS=166667 ctest --preset sanitize --tests-regex RandomPlay --verbose --parallel 3; }

fuzz() {
  scripts/setup.sh fuzz
  cmake --preset fuzz
  cmake --build build/fuzz --target package_files fuzz-store fuzz-settings fuzz-page
  local -A fuzzers
  local kind status=0
  for kind in store settings page; do
    local found=build/fuzz/found/$kind
    mkdir -p "$found"
    "build/fuzz/fuzz-$kind" -max_total_time="${TARTUVO_FUZZ_SECONDS:-600}" -timeout=25 -max_len=8192 \
      -artifact_prefix="$found-" "$found" "tests/fuzz/seeds/$kind" &>"$found.log" &
    fuzzers[$kind]=$!
  done
  for kind in "${!fuzzers[@]}"; do
    wait "${fuzzers[$kind]}" || status=1
    echo "$kind: $(tail -n 2 "build/fuzz/found/$kind.log")"
  done
  return $status
}

(($#)) || set -- kills random fuzz
for run; do
  [[ $run =~ ^(kills|random|fuzz)$ ]] || { echo "usage: faults.sh [kills] [random] [fuzz]" >&2 && exit 2; }
done
scripts/setup.sh app test
cmake --preset sanitize
cmake --build --preset sanitize --target faults_tests
for run; do "$run"; done
