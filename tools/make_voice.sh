#!/usr/bin/env bash
# Records the coach's voice: one clip for every shout sound the catalogue
# (src/shouts/shout_catalogue.cpp) names, first sounds and follow-ups alike,
# spoken by RHVoice's "bdl" voice and written as assets/sounds/<sound>.ogg
# (Ogg Vorbis, 44.1 kHz mono). Touches only the files it makes.
#
#   tools/make_voice.sh [OUT_DIR]     (default: assets/sounds)
#
# What every clip is held to (tests/sdl/test_voice_clips.cpp checks the same):
# - it sounds at once: at most 10 ms before its first sample above -40 dBFS,
#   because the app starts a call on the frame it is due;
# - its tail ends where the voice has died away;
# - its peak is -1 dBFS and all clips are equally loud (the loudest 200 ms,
#   see `measure` below), so no call stands out from the rest;
# - it is over before the next call can come: no longer than half its
#   shout's first duration (the gap between calls at intensity 2.0), and
#   0.75 s for a follow-up. A phrase that would run longer is spoken faster,
#   that clip alone.
#
# Needs RHVoice with its English voices (Debian: rhvoice, rhvoice-english, in
# the non-free component) and sox with Ogg Vorbis (sox, libsox-fmt-all); run
# as root, the script enables the component and installs them. The output is
# repeatable: the engine is deterministic, the processing is plain arithmetic
# and `sox -R` fixes the encoder's stream serial and any dither. The files in
# the repository were made with rhvoice 1.8.0+dfsg-3, sox
# 14.4.2+git20190427-3.5 and libvorbis 1.3.7-1 (Debian 12).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
catalogue="$root/src/shouts/shout_catalogue.cpp"
out=$(realpath -m "${1:-$root/assets/sounds}")

voice=bdl
# A touch quicker than the voice's own pace: a coach calls, he does not read.
base_rate=110
# The reaction-time shouts play a cue sound, made by tools/make_cue_sounds.sh.
not_voice=" sndNone sndSteelDrumRepeatingChime "
followup_limit=0.75     # seconds
ceiling_db=-1.0         # peak of every clip
loudness_db=-11.5       # loudest 200 ms of every clip (dBFS, unweighted)
lead_db=-40             # the clip starts where the voice reaches this
tail_db=-50             # and ends where it has fallen below this for good
longest_pause=0.10      # seconds of silence kept between two words

# --- The tools -------------------------------------------------------------

have_tools() {
    command -v RHVoice-test >/dev/null && [ -d "/usr/share/RHVoice/voices/$voice" ] &&
        command -v sox >/dev/null && sox -h 2>/dev/null | grep -qw vorbis
}

# RHVoice lives in Debian's non-free component; add it beside the main one
# when apt cannot see the package.
enable_non_free() {
    apt-cache show rhvoice-english >/dev/null 2>&1 && return 0
    local codename uri=http://deb.debian.org/debian
    # shellcheck disable=SC1091  # the running system's own file
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    local found
    found=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
            awk '/^URIs:/ && $2 ~ /\/debian\/?$/ {print $2; exit}')
    [ -n "$found" ] || found=$(awk '/^deb / && $2 ~ /\/debian\/?$/ {print $2; exit}' \
                               /etc/apt/sources.list 2>/dev/null)
    [ -n "$found" ] && uri=$found
    cat > /etc/apt/sources.list.d/debian-non-free.sources <<EOF
Types: deb
URIs: $uri
Suites: $codename $codename-updates
Components: non-free
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get update
}

if ! have_tools; then
    if [ "$(id -u)" != 0 ]; then
        echo "needs rhvoice, rhvoice-english (Debian non-free), sox and libsox-fmt-all;" \
             "run as root to have them installed" >&2
        exit 1
    fi
    apt-get update
    enable_non_free
    DEBIAN_FRONTEND=noninteractive apt-get install -y rhvoice rhvoice-english sox libsox-fmt-all
    have_tools || { echo "RHVoice voice '$voice' or sox's Vorbis support still missing" >&2; exit 1; }
fi

# --- What to say -----------------------------------------------------------

# "sound|display name|longest clip in seconds", one line per clip, from the
# ShoutDef rows: {"Name", "sndFirst", duration1, "sndFollowUp", duration2}.
clips() {
    sed -nE 's/^[[:space:]]*\{"([^"]+)",[[:space:]]*"(snd[A-Za-z0-9]+)",[[:space:]]*([0-9.]+),[[:space:]]*"(snd[A-Za-z0-9]+)",[[:space:]]*([0-9.]+)\},.*/\2|\1|\3|\4/p' \
        "$catalogue" |
    awk -F'|' -v skip="$not_voice" -v fl="$followup_limit" '
        function wanted(s) { return index(skip, " " s " ") == 0 && !(s in seen) }
        { if (wanted($1)) { seen[$1]; first[++n] = $1 "|" $2 "|" $3 / 2 }
          if (wanted($4) && !($4 in follow)) { follow[$4]; later[++m] = $4 } }
        END {
            for (i = 1; i <= n; i++) print first[i]
            for (i = 1; i <= m; i++) {
                s = later[i]; if (s in seen) continue
                # A follow-up has no display name: "sndGetUp" is "Get Up".
                name = substr(s, 4); gsub(/[A-Z]/, " &", name); sub(/^ /, "", name)
                print s "|" name "|" fl
            }
        }'
}

# The catalogue's names are written for the screen; this is how the engine
# has to be told them to say them as a coach calls them.
phrase_of() {
    local text=$1
    # "One-Two-Three" is three punches: a short pause between them.
    text=${text//-/, }
    # The fencing attack is said "flesh"; spelled so, no engine version can
    # read it as "fleech".
    text=${text//Fleche/Flesh}
    echo "$text."
}

# --- Measuring and shaping samples -----------------------------------------
# sox reads and writes samples as text (`-t dat`); awk does the arithmetic.

# samples FILE [EFFECT...]: one sample a line.
samples() { sox -R "$1" -t dat - "${@:2}" | awk '!/^;/ {print $2}'; }
as_dat() { awk 'BEGIN {print "; Sample Rate 44100"; print "; Channels 1"}
                {printf "%.8f %.9g\n", (NR - 1) / 44100, $1}'; }

# One line: samples, first sample above lead_db, last above tail_db, peak
# (dBFS) and loudness: the mean square of the loudest 200 ms window, windows
# starting every 10 ms and padded with silence past the end (dBFS). A call is
# heard by its loudest stretch: an overall mean would take the pauses of the
# longer combinations for quietness, and a longer window would take a short
# word ("Ten") for a quiet one.
measure() {
    awk -v lead="$lead_db" -v tail="$tail_db" '
        BEGIN { hop = 441; per = 20; lt = 10 ^ (lead / 20); tt = 10 ^ (tail / 20)
                first = -1; last = -1; peak = 0; sum = 0; cum[0] = 0; j = 0 }
        { x = $1; a = x < 0 ? -x : x
          if (a > lt && first < 0) first = n
          if (a > tt) last = n
          if (a > peak) peak = a
          sum += x * x; n++
          if (n % hop == 0) cum[++j] = sum }
        END { if (n % hop) cum[++j] = sum
              best = 0
              for (s = 0; s < j; s++) {
                  e = s + per; if (e > j) e = j
                  p = (cum[e] - cum[s]) / (hop * per); if (p > best) best = p }
              db = best > 0 ? 10 * log(best) / log(10) : -999
              pk = peak > 0 ? 20 * log(peak) / log(10) : -999
              printf "%d %d %d %.3f %.3f\n", n, first, last, pk, db }'
}

# Sample positions for `sox trim` that shorten every pause longer than
# longest_pause (10 ms blocks below -45 dBFS) to that length, keeping half of
# it after the word before and half before the word after. The comma between
# punches makes the engine pause for 0.2 s and more; a coach barely stops.
pause_cuts() {
    awk -v keep="$longest_pause" '
        BEGIN { blk = 441; quiet = 10 ^ (-45 / 10); k = int(keep * 100 + 0.5); half = int(k / 2)
                cuts = "" }
        { acc += $1 * $1; if (++i < blk) next
          q = acc / blk < quiet; acc = 0; i = 0
          if (q) { if (run++ == 0) from = b } else { flush(); run = 0 }
          b++ }
        function flush() {
            # Only pauses between sounds: a leading or trailing silence is
            # left to the trim of the ends.
            if (run > k && from > 0) cuts = cuts " =" (from + half) * blk "s =" (from + run - half) * blk "s"
        }
        END { print cuts }'
}

# limit MAKEUP: a peak limiter with lookahead over the samples on stdin,
# MAKEUP dB of gain in front of it. Every sample x gets the gain
# min(1, ceiling / |x|) in time: the gain falls linearly over `look` samples
# (1.5 ms) before a peak and recovers with a 40 ms time constant, slow
# enough to ride over the voice's pitch periods instead of bending each.
# It lifts a clip whose voice is thin beside its loudest pulse, the only way
# to make that clip as loud as the others without going over the ceiling.
limit() {
    awk -v makeup="$1" -v ceil_db="$ceiling_db" '
        BEGIN { g = 10 ^ (makeup / 20); c = 10 ^ (ceil_db / 20)
                look = 66; rel = exp(-1 / (0.040 * 44100)) }
        { x[n] = $1 * g; a = x[n] < 0 ? -x[n] : x[n]; r[n] = a > c ? c / a : 1; n++ }
        END {
            # m[i]: the lowest gain needed anywhere in the next `look` samples
            # (a running minimum over a monotonic queue).
            h = 0; t = 0
            for (i = n - 1; i >= 0; i--) {
                while (t > h && r[q[t - 1]] >= r[i]) t--
                q[t++] = i
                while (q[h] > i + look - 1) h++
                m[i] = r[q[h]]
            }
            # Recovery after a peak, then a moving average over `look`
            # samples that brings the gain down in time for the peak.
            env = 1
            for (i = 0; i < n; i++) {
                env = 1 - (1 - env) * rel
                if (m[i] < env) env = m[i]
                e[i] = env
            }
            # Each sample gets the mean of the `look` gains ending on it. Every
            # one of them looked ahead over this sample, so none is above the
            # gain it needs; before the first sample, the lowest gain needed
            # so far stands in for the missing ones.
            s = 0; low = 1
            for (i = 0; i < n; i++) {
                s += e[i]; if (i >= look) s -= e[i - look]
                if (r[i] < low) low = r[i]
                w = i < look ? i + 1 : look
                print x[i] * (s + (look - w) * low) / look
            }
        }'
}

# --- One clip ----------------------------------------------------------------

# Phase spreads to choose from. The voice's pulses are sharp; spreading their
# phase with all-passes takes up to 3 dB off the peaks without changing the
# sound, and so leaves less for the limiter to do. A clip that is already
# loud for its peak gets the spread that leaves it just below the target
# instead: none can be made quieter without its peak falling short of the
# ceiling.
phase_spreads=(
    ""
    "allpass 150 0.7q allpass 300 0.7q"
    "allpass 150 0.5q allpass 250 0.5q allpass 400 0.5q allpass 650 0.5q allpass 1000 0.5q allpass 1600 0.5q"
)
longest_makeup=18       # dB; past this the limiter would squash the voice

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Any file a tool leaves in the working folder lands in the scratch folder.
cd "$work"

# squeeze CUTS: the samples on stdin without the parts that pause_cuts chose.
squeeze() {
    if [ -z "$1" ]; then cat; return; fi
    # shellcheck disable=SC2086  # one word per position
    as_dat | sox -t dat - -t dat - trim 0s $1 | awk '!/^;/ {print $2}'
}

# shape DIR BASE MAKEUP: BASE (samples) through the limiter with MAKEUP dB
# in front, normalized and trimmed, as DIR/cut.wav; prints its measure.
shape() {
    local dir=$1 base=$2 makeup=$3 n first last
    # The limiter's gain rarely lands exactly on the ceiling at the loudest
    # peak; the normalization takes up what it left.
    limit "$makeup" < "$base" | as_dat |
        sox -t dat - -b 32 -e floating-point "$dir/lev.wav" gain -n "$ceiling_db"
    # The start is found on the clip as it will sound; the end on the clip
    # before the makeup gain, which would lift the engine's hiss in the
    # tail above tail_db.
    read -r n first _ _ _ < <(samples "$dir/lev.wav" | measure)
    read -r _ _ last _ _ < <(measure < "$base")
    # Start 2 ms before the voice reaches lead_db, end 5 ms after it last
    # rises above tail_db, with short fades so that neither end clicks.
    local from=$((first > 88 ? first - 88 : 0)) to=$((last + 221 < n ? last + 221 : n))
    sox "$dir/lev.wav" "$dir/cut.wav" trim "${from}s" "=${to}s" fade t 0.002 0 0.03
    samples "$dir/cut.wav" | measure
}

# makeup_for DIR BASE TARGET: the makeup gain that brings the shaped clip to
# TARGET loudness (secant steps from the clip as it is); leaves the clip
# shaped with it and prints it.
makeup_for() {
    local dir=$1 base=$2 target=$3 makeup=0 prev="" loud prev_loud="" tries=0 next
    while :; do
        loud=$(shape "$dir" "$base" "$makeup" | cut -d' ' -f5)
        tries=$((tries + 1))
        next=$(awk -v t="$target" -v l="$loud" -v m="$makeup" -v pm="$prev" -v pl="$prev_loud" \
                   -v top="$longest_makeup" '
            BEGIN {
                err = t - l
                if ((err <= 0.1 && err >= -0.1) || (err < 0 && m == 0)) exit
                slope = pm != "" && m != pm ? (l - pl) / (m - pm) : 1
                if (slope < 0.15) slope = 0.15
                if (slope > 1) slope = 1
                n = m + err / slope
                if (n < 0) n = 0
                if (n > top) n = top
                if (n != m) printf "%.3f\n", n }')
        if [ -z "$next" ] || [ "$tries" -ge 12 ]; then break; fi
        prev=$makeup prev_loud=$loud makeup=$next
    done
    echo "$makeup"
}

# level DIR BASE: limits, trims and encodes BASE (samples) into DIR/clip.ogg
# with its loudness on the target and its peak on the ceiling; prints
# "samples peak loudness makeup".
level() {
    local dir=$1 base=$2 target=$loudness_db makeup enc n first last peak loud
    for _ in 1 2 3; do
        makeup=$(makeup_for "$dir" "$base" "$target")
        # Vorbis moves the sharp peaks of a limited voice by up to a dB,
        # either way and in jumps rather than in step with the gain: of the
        # gains from -0.6 to +0.3 dB, keep the one whose decoded peak comes
        # nearest the ceiling.
        local best="" best_miss="" step miss
        for step in $(seq -12 6); do
            enc=$(awk -v s="$step" 'BEGIN {printf "%.2f", 0.05 * s}')
            sox -R "$dir/cut.wav" -r 44100 -c 1 -C 5 "$dir/clip.ogg" gain "$enc"
            read -r n first last peak loud < <(samples "$dir/clip.ogg" | measure)
            miss=$(awk -v p="$peak" -v c="$ceiling_db" 'BEGIN {d = p - c; printf "%.3f", d < 0 ? -d : d}')
            if [ -z "$best" ] || awk -v a="$miss" -v b="$best_miss" 'BEGIN {exit !(a < b)}'; then
                best=$enc best_miss=$miss
            fi
        done
        sox -R "$dir/cut.wav" -r 44100 -c 1 -C 5 "$dir/clip.ogg" gain "$best"
        read -r n first last peak loud < <(samples "$dir/clip.ogg" | measure)
        if awk -v p="$peak" -v c="$ceiling_db" 'BEGIN {exit !(p > c + 0.25 || p < c - 0.35)}'; then
            echo "${dir##*/}: the decoded peak stays at $peak dBFS" >&2
            return 1
        fi
        # The encoder's trim took loudness with it: aim the limiter higher.
        if awk -v l="$loud" -v t="$loudness_db" 'BEGIN {exit !(t - l <= 0.2 && l - t <= 0.2)}'; then
            break
        fi
        target=$(awk -v x="$target" -v l="$loud" -v t="$loudness_db" 'BEGIN {printf "%.3f", x + t - l}')
    done
    echo "$n $peak $loud $makeup"
}

# record SOUND PHRASE LIMIT: writes $work/SOUND.ogg and prints what it made.
record() {
    local sound=$1 phrase=$2 limit=$3 rate=$base_rate
    local dir="$work/$sound"
    mkdir -p "$dir"
    echo "$phrase" > "$dir/text"
    while :; do
        RHVoice-test -p "$voice" -q max -r "$rate" -i "$dir/text" -o "$dir/raw.wav"
        local cuts
        cuts=$(samples "$dir/raw.wav" rate -v 44100 highpass 70 gain -n "$ceiling_db" | pause_cuts)

        # The candidate nearest below the target, which leaves the least for
        # the limiter; when all are above it, the quietest.
        local i natural chosen="" chosen_loud="" quietest="" quietest_loud=""
        for i in "${!phase_spreads[@]}"; do
            # shellcheck disable=SC2086  # the spread is a list of effects
            samples "$dir/raw.wav" rate -v 44100 highpass 70 ${phase_spreads[i]} \
                gain -n "$ceiling_db" | squeeze "$cuts" > "$dir/base$i.txt"
            natural=$(measure < "$dir/base$i.txt" | cut -d' ' -f5)
            if awk -v l="$natural" -v t="$loudness_db" -v c="${chosen_loud:--999}" \
                   'BEGIN {exit !(l <= t && l > c)}'; then
                chosen=$i chosen_loud=$natural
            fi
            if [ -z "$quietest" ] || awk -v l="$natural" -v q="$quietest_loud" 'BEGIN {exit !(l < q)}'; then
                quietest=$i quietest_loud=$natural
            fi
        done
        [ -n "$chosen" ] || chosen=$quietest

        local n peak loud makeup seconds
        local levelled
        levelled=$(level "$dir" "$dir/base$chosen.txt") || return 1
        read -r n peak loud makeup <<< "$levelled"
        seconds=$(awk -v n="$n" 'BEGIN {printf "%.3f", n / 44100}')
        # 20 ms to spare for a decoder that rounds the length up.
        if awk -v s="$seconds" -v l="$limit" 'BEGIN {exit !(s <= l - 0.02)}'; then
            mv "$dir/clip.ogg" "$work/$sound.ogg"
            printf '%-26s %-28s rate %3d  %5.3f s (max %4.2f)  peak %6.2f  loudness %6.2f  spread %d  makeup %5.2f dB\n' \
                "$sound" "\"$phrase\"" "$rate" "$seconds" "$limit" "$peak" "$loud" "$chosen" "$makeup"
            awk -v l="$loud" -v t="$loudness_db" 'BEGIN {exit !(l - t > 1 || t - l > 1)}' &&
                echo "$sound: loudness $loud dBFS, target $loudness_db" >&2
            return 0
        fi
        # Too long for the quickest calls: the same words, spoken faster.
        rate=$((rate + 5))
        if [ "$rate" -gt 250 ]; then
            echo "$sound: still $seconds s at rate $rate, limit $limit s" >&2
            return 1
        fi
    done
}

# The clips are independent: as many at a time as there are cores.
jobs_at_once=$(nproc 2>/dev/null || echo 2)
sounds=() failed=0
while IFS='|' read -r sound name limit; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || failed=1; done
    record "$sound" "$(phrase_of "$name")" "$limit" > "$work/$sound.log" &
    sounds+=("$sound")
done < <(clips)
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
[ "${#sounds[@]}" -gt 0 ] || { echo "no shout rows found in $catalogue" >&2; exit 1; }
for sound in "${sounds[@]}"; do
    cat "$work/$sound.log"
    [ -f "$work/$sound.ogg" ] || failed=1
done
[ "$failed" = 0 ] || { echo "some clips were not made; nothing written" >&2; exit 1; }

mkdir -p "$out"
for sound in "${sounds[@]}"; do mv "$work/$sound.ogg" "$out/"; done
echo "${#sounds[@]} clips in $out"
