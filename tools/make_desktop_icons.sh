#!/usr/bin/env bash
# Makes the desktop's PNG icons from the app's own icon
# (packaging/workout-timer.svg) into packaging/icons/, where they are
# committed, so that the build needs no rasterizer: workout-timer-N.png at
# 48, 128 and 256 pixels, on a transparent ground, which the install puts
# beside the SVG in the hicolor theme. Headless Chromium draws them
# (CHROMIUM names another binary), each as a screenshot of a page that
# holds only the icon at that size.
#
#   tools/make_desktop_icons.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
chromium="${CHROMIUM:-/usr/bin/chromium}"
svg="$root/packaging/workout-timer.svg"
out="$root/packaging/icons"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
args=(--headless --disable-gpu --no-first-run --hide-scrollbars --default-background-color=00000000)
if [ "$(id -u)" = 0 ]; then args+=(--no-sandbox); fi
mkdir -p "$out"
for size in 48 128 256; do
  cat > "$work/icon.html" <<EOF2
<!doctype html>
<html><head><style>html, body { margin: 0; background: transparent } img { display: block }</style></head>
<body><img src="data:image/svg+xml;base64,$(base64 -w0 "$svg")" width="$size" height="$size"></body></html>
EOF2
  png="$out/workout-timer-$size.png"
  "$chromium" "${args[@]}" --window-size="$size,$size" --screenshot="$png" "file://$work/icon.html" 2>/dev/null
  [ -s "$png" ] || { echo "make_desktop_icons: Chromium drew no $png" >&2; exit 1; }
  echo "make_desktop_icons: $png"
done
