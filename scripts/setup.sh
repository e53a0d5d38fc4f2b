#!/usr/bin/env bash
# Installs those of the named groups of Debian packages that are missing: setup.sh app [test] [fuzz] [sound]
set -euo pipefail

declare -A groups=(
  [app]="build-essential cmake ninja-build pkg-config ca-certificates xdg-utils libsdl2-dev libsdl2-image-dev
         libsdl2-mixer-dev libsdl2-ttf-dev libasound2-dev libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev
         liblitehtml-dev librsvg2-dev libwebp-dev libgumbo-dev fonts-quicksand fonts-motoya-l-maruberi"
  [test]="clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libjpeg62-turbo-dev
          xvfb xauth xdotool imagemagick"
  [fuzz]="clang libclang-rt-dev llvm"
  [sound]="abcmidi fluidsynth fluid-soundfont-gm sox"
)

missing=()
for group in "$@"; do
  for package in ${groups[$group]}; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
