#!/usr/bin/env bash
# Makes the small silent videos that keep a phone's screen on where the
# browser has no Screen Wake Lock or refuses it (the page plays one, muted
# and looping, while the app is shown): two seconds of a 64×64 picture in the
# app's background colour, as H.264 in MP4 (Safari, Chromium) and VP8 in
# WebM (Firefox and WebKitGTK without H.264), into src/platform/web/page/,
# where they are committed, so that the build needs no encoder. Needs
# ffmpeg (Debian's package of that name).
#
#   tools/make_keep_awake_video.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
page="$root/src/platform/web/page"
background="$(sed -n 's/.*"background_color": *"#\([0-9a-fA-F]*\)".*/\1/p' "$page/manifest.webmanifest")"
[ -n "$background" ] || { echo "make_keep_awake_video: no background_color in the manifest" >&2; exit 1; }
source=(-f lavfi -i "color=c=0x$background:s=64x64:r=10:d=2")
ffmpeg=(ffmpeg -hide_banner -loglevel error -y)
plain=(-an -map_metadata -1 -fflags +bitexact)
"${ffmpeg[@]}" "${source[@]}" "${plain[@]}" -c:v libx264 -profile:v baseline -level 3.0 \
  -pix_fmt yuv420p -movflags +faststart "$page/keep-awake.mp4"
"${ffmpeg[@]}" "${source[@]}" "${plain[@]}" -c:v libvpx -b:v 20k -pix_fmt yuv420p "$page/keep-awake.webm"
ls -l "$page"/keep-awake.*
