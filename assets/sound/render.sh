#!/usr/bin/env bash
# Renders the scores and recipes into ogg/: render.sh [NAME...], or every sound when none is named.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")"

readonly sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
readonly rate=44100

# Levels in dB below full scale. Music is measured as a whole, an effect at its loudest moment.
readonly play_level=-30 ending_level=-26 effect_level=-17 peak_limit=-3

# The same noise, dither and Ogg serial number on every run, so that an unchanged source gives an unchanged file.
export SOX_OPTS="-R -V1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# perform ABC_FILE TUNE: plays the tune, dry, into $work/performed.wav. Any complaint about the score is an error.
perform() {
  if abc2midi "$1" "$2" -o "$work/tune.mid" | grep -E 'Error|Warning' >&2; then return 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.5 -r $rate -O float -o synth.dynamic-sample-loading=1 \
    -F "$work/performed.wav" "$sound_font" "$work/tune.mid"
}

# The seconds from the first bar line to the last of the tune last performed. abc2midi closes a track 26 ticks late.
performed_seconds() {
  mftext "$work/tune.mid" | awk -F '[= ]+' '
    /division/ { ticks_per_beat = $NF }
    /Tempo/ { beat = $NF / 1e6 }
    /end of track/ && $2 > ticks { ticks = $2 }
    END { printf "%.6f", int(ticks / ticks_per_beat) * beat }'
}

# statistic FILE LABEL [EFFECT...]: one figure of SoX's "stats".
statistic() { sox "$1" -n "${@:3}" stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 { print $4 }'; }

# encode FILE NAME QUALITY MEASURE LEVEL: writes ogg/NAME.ogg with MEASURE at LEVEL, or as near as the peak allows.
# The measure leaves out deep bass, as the ear does, and starts on silence, as "stats" skips its first quarter second.
encode() {
  local wanted allowed
  wanted=$(calc "$5 - ($(statistic "$1" "$4" highpass 120 pad 0.3))")
  allowed=$(calc "$peak_limit - ($(statistic "$1" 'Pk lev dB'))")
  sox "$1" -C "$3" --comment "" "ogg/$2.ogg" gain "$(calc "($wanted < $allowed ? $wanted : $allowed)")"
}

# perform_in_room NAME TUNE: a tune of the game whose number ends NAME, with its reverberation, into $work/room.wav.
perform_in_room() {
  perform "music/game${1: -1}.abc" "$2"
  sox "$work/performed.wav" "$work/room.wav" highpass 35 pad 0 4 reverb 55 50 80 100 15 -3
}

# Whatever rings on after the last bar is laid over the first, so that the end runs into the beginning.
render_play() {
  perform_in_room "$1" 1
  local seconds
  seconds=$(performed_seconds)
  sox "$work/room.wav" "$work/tail.wav" trim "$seconds"
  sox -m -v 1 "$work/room.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "$seconds"
  encode "$work/loop.wav" "$1" 3 'RMS lev dB' $play_level
}

render_ending() {
  perform_in_room "$1" 2
  sox "$work/room.wav" "$work/ending.wav" fade h 0 "$(calc "$(performed_seconds) + 1.5")" 1.5
  encode "$work/ending.wav" "$1" 3 'RMS lev dB' $ending_level
}

# Runs the recipe of that name, mixes its layers, adds a small room and trims the silence from both ends.
render_effect() {
  begin_effect
  "$1"
  sox -m "${layers[@]}" "$work/effect.wav" highpass 45 lowpass 12000 norm -6 pad 0 0.3 reverb 20 60 30 0 0 -9 \
    silence 1 1s -50d reverse silence 1 1s -54d fade h 0.02 reverse fade h 0.0005
  encode "$work/effect.wav" "$1" 5 'RMS Pk dB' $((effect_level - softer_by))
}

for recipes in effects/*.sh; do source "$recipes"; done

(($#)) || set -- bgm_{play,ending}0{1..6} $(compgen -A function se_)
for name in "$@"; do
  echo "$name"
  case $name in
    bgm_play*) render_play "$name" ;;
    bgm_ending*) render_ending "$name" ;;
    *) render_effect "$name" ;;
  esac
done
