#!/usr/bin/env bash
# Renders the app's cue sounds, button click and fallback sounds with our own
# synthesizer (tools/cue_synth) and writes them as assets/sounds/<name>.ogg
# (Ogg Vorbis, 44.1 kHz mono). Touches only the files the synthesizer makes.
#
#   tools/make_cue_sounds.sh [NAME...]    (default: every sound)
#
# Needs cmake, a C++20 compiler and sox with Ogg Vorbis (Debian: sox,
# libsox-fmt-all). The output is repeatable: the synthesizer's noise has fixed
# seeds and `sox -R` fixes the encoder's stream serial and any dither.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/assets/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ceiling the synthesizer renders to; Vorbis can put a peak a little
# above what it was given, so each file is checked after encoding and, when
# over, encoded again slightly quieter.
ceiling_db=-1.0

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root/tools/cue_synth" -B "$work/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/cue_synth" "$work/wav" "$@"

peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}'; }

encode() {  # encode WAV OGG
    local gain=0 peak
    for _ in 1 2 3 4; do
        sox -R "$1" -r 44100 -c 1 -C 5 "$2" gain "$gain"
        peak=$(peak_db "$2")
        awk -v p="$peak" -v c="$ceiling_db" 'BEGIN {exit !(p <= c)}' && return 0
        gain=$(awk -v g="$gain" -v p="$peak" -v c="$ceiling_db" 'BEGIN {printf "%.2f", g + c - p - 0.05}')
    done
    echo "$2: peak $peak dBFS stays above $ceiling_db dBFS" >&2
    return 1
}

mkdir -p "$out"
for wav in "$work/wav"/*.wav; do
    name=$(basename "$wav" .wav)
    encode "$wav" "$out/$name.ogg"
    echo "$name.ogg  $(soxi -D "$out/$name.ogg") s  peak $(peak_db "$out/$name.ogg") dBFS"
done
