# What the recipes are made of. A recipe is a function named after its effect, which places sources in time with `at`,
# `every` and `scatter`. It needs at least two layers. Times are in seconds, pitches in hertz.

begin_effect() {
  layers=()
  softer_by=0
  seed=1
}

# softer DB: keeps an effect that is heard very often, or that drones, below the common level.
softer() { softer_by=$1; }

# Sets $chance to the next of a fixed run of numbers in [0, 1).
roll() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  chance=$(calc "$seed / 2147483648")
}

# at TIME DB SOURCE...: one layer, peaking at DB.
at() {
  local layer=$work/layer${#layers[@]}.sox
  roll
  "${@:3}" | sox -p "$layer" norm "$2" pad "$1"
  layers+=(-v 0.1 "$layer")
}

# every STEP FROM TO DB SOURCE...: the source over and over, evenly.
every() {
  local time
  for time in $(seq "$2" "$1" "$3"); do at "$time" "${@:4}"; done
}

# scatter COUNT FROM TO DB SOURCE...: the source at uneven times, levels and pitches.
scatter() {
  local i
  for ((i = 0; i < $1; i++)); do
    roll
    at "$(calc "$2 + ($3 - $2) * ($i + $chance) / $1")" "$(calc "$4 - $seed % 8")" detuned "${@:5}"
  done
}

detuned() { "$@" | sox -p -p speed "$(calc "0.75 + 0.6 * $chance")" rate $rate; }

# The sources. Each writes one channel of sound to standard output.

synth() { sox -r $rate -c 1 -n -p synth "$@"; }

# noise SECONDS LOW HIGH [EFFECT...]: a band of noise, a different stretch for each layer.
noise() {
  synth "$(calc "$1 + $chance")" pinknoise vol 0.3 trim "$chance" highpass "$2" lowpass "$3" lowpass "$3" "${@:4}"
}

# burst SECONDS LOW HIGH: noise that starts at once and dies away.
burst() { noise "$@" fade l 0 -0 "$(calc "$1 * 0.98")"; }

# swish SECONDS LOW HIGH [EFFECT...]: noise that swells and sinks.
swish() { noise "$@" fade q "$(calc "$1 * 0.35")" -0 "$(calc "$1 * 0.6")"; }

# scrape SECONDS LOW HIGH GRAIN: one surface dragged over another, catching GRAIN times a second.
scrape() { swish "$1" "$2" "$3" tremolo "$4" 70 tremolo "$(calc "$4 * 0.37")" 40; }

# struck SECONDS PITCH RATIO...: a body ringing at those multiples of its pitch. The higher die sooner.
struck() {
  local ratio seconds partials=()
  for ratio in 1 "${@:3}"; do
    seconds=$(calc "$1 / sqrt($ratio)")
    partials+=(-v "$(calc "0.2 / $ratio ^ 0.7")")
    partials+=("|sox -r $rate -n -p synth $seconds sine $(calc "$2 * $ratio") fade l 0 $seconds $seconds")
  done
  sox -m "${partials[@]}" -v 0.8 -t sox <(burst 0.04 "$2" 9000) -p
}

wood() { struck 0.36 "$1" 1.58 2.31 3.17 4.43 6.1; }
plastic() { struck 0.14 "$1" 1.41 2.13 3.3; }
latch() { struck 0.22 "$1" 1.34 1.93 2.71 3.62; }
metal() { struck "$1" "$2" 1.51 2.32 2.94 4.17; }
bell() { struck "$1" "$2" 1.003 2.01 2.76 5.4; }

# thud PITCH: something heavy and soft.
thud() { synth 0.4 sine "$1/$(calc "$1 * 0.55")" fade l 0.002 0.4 0.39; }

# bubble PITCH: a drop or a bubble, whose note rises as it fades.
bubble() { synth 0.16 sine "$1/$(calc "$1 * 3")" fade l 0.003 0.16 0.15; }

# beep SECONDS PITCH: a small loudspeaker.
beep() { synth "$1" square "$2" vol 0.3 lowpass 2500 lowpass 3500 fade h 0.004 "$1" 0.015; }

# creak SECONDS FROM TO PITCH: a hinge or rubber that sticks and slips, FROM and at last TO times a second.
creak() {
  synth "$1" sawtooth "$2:$3" vol 0.05 highpass "$4" equalizer "$4" 9q 22 equalizer "$(calc "$4 * 2.3")" 9q 16 \
    lowpass 3500 tremolo 11 35 fade q "$(calc "$1 * 0.3")" "$1" "$(calc "$1 * 0.4")"
}

# motor SECONDS FROM TO WOBBLE: an electric motor whose pitch goes FROM, TO.
motor() {
  synth "$1" sawtooth "$2:$3" vol 0.1 equalizer 900 2q 10 highpass 150 lowpass 1800 tremolo "$4" 35 fade q 0.04 "$1" 0.1
}

# notes INSTRUMENT SECONDS ABC: a phrase in notes of a sixteenth of a second, faded out by SECONDS.
declare -A instruments=([celesta]=8 [glockenspiel]=9 [vibraphone]=11 [marimba]=12 [harp]=46)
notes() {
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=240 K:C "%%MIDI program ${instruments[$1]}" "%%MIDI beat 90 90 90 1" "$3" \
    >"$work/phrase.abc"
  perform "$work/phrase.abc" 1
  sox "$work/performed.wav" -p remix - silence 1 1s -70d fade h 0 "$2" "$(calc "$2 / 2")"
}
