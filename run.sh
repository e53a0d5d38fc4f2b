#!/usr/bin/env bash
# Installs what is missing, builds Tartuvo and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh app
[[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target tartuvo
exec build/release/tartuvo
