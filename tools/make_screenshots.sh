#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots/ (the README's, and the AppStream
# component's for a build with a website): the real program of a Release
# build (build/release, or the folder given) in a 540 × 960 window under
# Xvfb, on fresh settings, reached with the pointer as a user would:
#   main.png      the main screen
#   workouts.png  the list of workouts (a tap on the workout's name)
#   settings.png  the timer settings (the menu bar's Settings)
# Needs xvfb, xdotool and ffmpeg (which grabs the screen).
#
#   tools/make_screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
program="$build/vantora-workout-timer"
[ -x "$program" ] || { echo "make_screenshots: no program $program (build it first)" >&2; exit 1; }
if [ -z "${VANTORA_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 540x960x24" env VANTORA_SCREENSHOT_DISPLAY=1 "$0" "$build"
fi

out="$root/docs/screenshots"
settings="$(mktemp -d)"
trap 'kill "$app" 2>/dev/null && wait "$app" 2>/dev/null; rm -rf "$settings"' EXIT
SDL_AUDIODRIVER=dummy "$program" --settings-dir "$settings" --window 540x960 --mute &
app=$!

# Points in window pixels: the virtual screen's units times 0.75.
click() { xdotool mousemove "$1" "$2" click 1 mousemove 0 0; sleep 1; }
shot() {
  ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size 540x960 -i "$DISPLAY" \
         -frames:v 1 "$out/$1.png"
  echo "make_screenshots: $out/$1.png"
}
sleep 3
shot main
click 270 79      # the workout's name
shot workouts
xdotool key Escape; sleep 1
click 131 926     # Settings in the menu bar
shot settings
