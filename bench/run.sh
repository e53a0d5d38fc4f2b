#!/usr/bin/env bash
# Measures the app with the software renderer at 720 x 1120, and then the build. Name some to run only those:
# FirstPicture, StillScreen, Memory, Walkthroughs (some ten minutes), OutsideWork (about two minutes), Build. Keep the
# machine quiet meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || set -- FirstPicture StillScreen Memory Walkthroughs OutsideWork Build

scripts/setup.sh app test
cmake --preset release -DBUILD_TESTING=ON >/dev/null
cmake --build --preset release --target tartuvo-bench >/dev/null
# Not under /tmp, which may be memory: saves are to reach a real disk.
scratch=$(mktemp -d "$PWD/build/bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

timed() {
  local what=$1 TIMEFORMAT
  shift
  TIMEFORMAT="$what: %1R s"
  time "$@" >/dev/null
}

# A copy of the sources, with empty compiler and picture caches.
measure_build() (
  git ls-files -z | xargs -0 cp --parents -t "$scratch"
  cd "$scratch"
  export CCACHE_DISABLE=1 XDG_CACHE_HOME=$scratch/cache
  cmake --preset release -DBUILD_TESTING=OFF >/dev/null
  timed "Clean build and bake" cmake --build --preset release --target tartuvo
  # The room's picture, and with it the backdrop of each of its scenes.
  sed -i 's|<g id="room">|&<rect width="9" height="9"/>|' assets/game1/room2/room.svg
  timed "One edited picture" cmake --build --preset release --target tartuvo
  echo "Package: $(du -sm build/release/share/tartuvo | cut -f1) MB"
)

for name in "$@"; do
  if [[ $name == Build ]]; then
    measure_build
  elif [[ $name == OutsideWork ]]; then
    # Each answer in a process of its own, so that each peak is its own.
    for case in $(build/release/tartuvo-bench --benchmark_list_tests --benchmark_filter='^OutsideWork/'); do
      XDG_DATA_HOME=$scratch/data build/release/tartuvo-bench --benchmark_filter="^$case\$" 2>&1 | grep "^$case"
    done
  else
    XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1120x24' \
      build/release/tartuvo-bench --benchmark_filter="^$name" 2>&1 | grep "^$name"
  fi
done
