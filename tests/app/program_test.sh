#!/usr/bin/env bash
# Tries the real program from outside, on an X server of its own: program_test.sh CASE BUILD_FOLDER
set -euo pipefail
build=$2
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER LANGUAGE
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=none LC_ALL=C
# The window system's libraries keep what they allocate until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$*" >&2
  exit 1
}

# start_display WIDTHxHEIGHT
start_display() {
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  started+=($!)
  read -r number <"$scratch/display"
  export DISPLAY=:$number
}

# start_app PROGRAM: sets app, and the WINDOW, WIDTH and HEIGHT of its window.
start_app() {
  "$1" &
  app=$!
  started+=("$app")
  eval "$(timeout 30 xdotool search --sync --onlyvisible --name '^Tartuvo$' getwindowgeometry --shell)"
}

# click X Y, in the stage's units.
click() {
  xdotool mousemove --window "$WINDOW" $(($1 * WIDTH / 720)) $((HEIGHT - (1120 - $2) * WIDTH / 720)) click 1
}

# Opens the options and chooses Japanese, over and over until the start-up is past and the choice is in the store.
expect_answer_to_clicks() {
  for _ in {1..120}; do
    click 664 938
    click 515 416
    sleep 0.5
    grep -qs '"language_code": "ja"' "$XDG_DATA_HOME/tartuvo/store.json" && return
  done
  fail "the clicks were not answered"
}

# expect_refusal PROGRAM WORDS
expect_refusal() {
  local status=0 said
  said=$(timeout 30 "$1" 2>&1) || status=$?
  ((status == 1)) || fail "exit status $status: $said"
  [[ $said == "tartuvo: "*"$2"* && $said != *$'\n'* ]] || fail "expected one line with '$2', got: $said"
}

FillsAnUprightDisplayAndAnswersClicks() {
  start_display 720x1280
  start_app "$build/tartuvo"
  [[ ${WIDTH}x$HEIGHT == 720x1280 ]] || fail "the window is ${WIDTH}x$HEIGHT"
  expect_answer_to_clicks
  expect_refusal "$build/tartuvo" "already running"
  kill "$app"
  wait "$app" || fail "asked to end, it gave the status $?"
}

RunsInAWindowOnceInstalled() {
  cmake --install "$build" --prefix "$scratch/usr" >/dev/null
  for file in applications/tartuvo.desktop icons/hicolor/scalable/apps/tartuvo.svg tartuvo/sound/se_carriage.ogg; do
    [[ -s $scratch/usr/share/$file ]] || fail "$file was not installed"
  done
  start_display 1280x800
  start_app "$scratch/usr/bin/tartuvo"
  ((HEIGHT < 800 && WIDTH == HEIGHT * 720 / 1120)) || fail "the window is ${WIDTH}x$HEIGHT"
  expect_answer_to_clicks
}

SaysWhyItCannotStart() {
  expect_refusal "$build/tartuvo" "no display"
  mkdir "$scratch/copy"
  cp "$build/tartuvo" "$scratch/copy"
  expect_refusal "$scratch/copy/tartuvo" "missing"
  mkdir -p "$scratch/copy/share/tartuvo"
  head -c 5000 "$build/share/tartuvo/stage.pak" >"$scratch/copy/share/tartuvo/stage.pak"
  expect_refusal "$scratch/copy/tartuvo" "damaged"
}

"$1"
