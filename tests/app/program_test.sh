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
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset -nocursor -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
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

# within SECONDS COMMAND...: whether the command succeeds before the time is up.
within() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The driver plays beside the real program, on a store of its own, and tells where to click and what should then show.
start_driver() {
  coproc driver { exec "$build/tartuvo-drive" --store "$scratch/driver"; }
  started+=("$driver_PID")
}

# drive COMMAND...: sets answer.
drive() {
  for command; do
    echo "$command" >&"${driver[1]}"
    read -r answer <&"${driver[0]}"
    [[ $answer == '{"ok":true'* ]] || fail "$command: $answer"
  done
}

# box_of NAME: sets the x, y, width and height of something that can be tapped now.
box_of() {
  drive targets
  [[ $answer =~ \.$1'","x":'([0-9]+)',"y":'([0-9]+)',"width":'([0-9]+)',"height":'([0-9]+) ]] || fail "no $1: $answer"
  read -r x y width height <<<"${BASH_REMATCH[*]:1}"
}

# shows PICTURE [WIDTHxHEIGHT+X+Y]: whether the display, or that part of it, is the picture in 99 pixels of 100.
shows() {
  local part=${2:-720x1120+0+0}
  [[ $(convert "$scratch/$1" "xwd:$scratch/Xvfb_screen0" -alpha off -crop "$part" +repage -compose difference \
    -composite -threshold 10% -format '%[fx:mean < 0.01]' info:) == 1 ]]
}

no_longer_shows() { ! shows "$1"; }

expect_driver_screen() {
  drive settle "shot $scratch/expected.png"
  within 120 shows expected.png || fail "the screen is not as it should be $*"
}

# tap NAME...: clicks each in both, and waits until the screens agree.
tap() {
  for name; do
    box_of "$name"
    drive "tap $((x + width / 2)) $((y + height / 2))"
    # The last frames of a transition look like its end, but still hold off the pointer.
    for _ in {1..20}; do
      click $((x + width / 2)) $((y + height / 2))
      within 5 no_longer_shows expected.png && break
    done
    expect_driver_screen "after $name"
  done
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
  [[ -x $scratch/usr/libexec/tartuvo/tartuvo-work ]] || fail "the worker was not installed"
  start_display 1280x800
  start_app "$scratch/usr/bin/tartuvo"
  ((HEIGHT < 800 && WIDTH == HEIGHT * 720 / 1120)) || fail "the window is ${WIDTH}x$HEIGHT"
  expect_answer_to_clicks
}

KeepsAnItemThroughAKill() {
  start_display 720x1120
  start_driver
  start_app "$build/tartuvo"
  expect_driver_screen "at the start"
  tap menu1_mc.room_btn new_btn start_btn move_R_btn
  drive "shot $scratch/empty_bar.png"
  tap kitchen sink_btn knife_btn
  kill -KILL "$app"
  wait "$app" || true

  drive restart
  start_app "$build/tartuvo"
  expect_driver_screen "at the second start"
  tap menu1_mc.room_btn load_btn
  box_of m1_btn
  within 60 shows expected.png "${width}x$height+$x+$y" || fail "the knife is not in the bar"
  ! shows empty_bar.png "${width}x$height+$x+$y" || fail "the knife's slot looks empty"
}

# With no sound device, the sound library underneath has its say on the terminal unless it is kept quiet. A
# configuration that names no card stands for a machine without one, whatever this machine has.
StartsQuietlyWithNoSoundDevice() {
  start_display 720x1280
  : >"$scratch/no_cards.conf"
  SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$scratch/no_cards.conf start_app "$build/tartuvo" 2>"$scratch/said"
  expect_answer_to_clicks
  local said
  said=$(<"$scratch/said")
  [[ $said == "tartuvo: "*"sound"* && $said != *$'\n'* ]] || fail "expected one line about the sound, got: $said"
}

SaysWhyItCannotStart() {
  expect_refusal "$build/tartuvo" "no display"
  mkdir "$scratch/copy"
  cp "$build/tartuvo" "$scratch/copy"
  expect_refusal "$scratch/copy/tartuvo" "missing"
  mkdir -p "$scratch/copy/share/tartuvo/sound"
  head -c 5000 "$build/share/tartuvo/stage.pak" >"$scratch/copy/share/tartuvo/stage.pak"
  expect_refusal "$scratch/copy/tartuvo" "damaged"
}

"$1"
