#!/usr/bin/env bash
# Makes the PNG icons of the web app manifest from the app's own icon
# (packaging/workout-timer.svg) into src/platform/web/page/, where they are
# committed, so that the build needs no rasterizer:
#   icon-192.png, icon-512.png   the icon as it is, on a transparent ground
#   icon-maskable-512.png        full bleed on the manifest's background
#                                colour, the drawing inside the circle of 80 %
#                                of the width that every mask keeps
# Headless Chromium draws them (CHROMIUM names another binary): it renders
# the SVG as the browser that shows the page does.
#
#   tools/make_web_icons.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
chromium="${CHROMIUM:-/usr/bin/chromium}"
svg="$root/packaging/workout-timer.svg"
page="$root/src/platform/web/page"
background="$(sed -n 's/.*"background_color": *"\(#[0-9a-fA-F]*\)".*/\1/p' "$page/manifest.webmanifest")"
[ -n "$background" ] || { echo "make_web_icons: no background_color in the manifest" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The page draws every icon on a canvas and writes each as a data URL into
# an element named by its file.
cat > "$work/icons.html" <<EOF
<!doctype html>
<html><body>
<img id="svg" src="data:image/svg+xml;base64,$(base64 -w0 "$svg")">
<script>
const background = '$background';
// Of the drawing's share of the icon's width, what the mask keeps, and the
// part of it that the drawing may fill (a margin for the edges' smoothing).
const safeRadius = 0.4, filled = 0.95;
const svg = document.getElementById('svg');

function canvas(size) {
  const c = document.createElement('canvas');
  c.width = c.height = size;
  return c;
}
function put(name, c) {
  const out = document.createElement('pre');
  out.id = name;
  out.textContent = c.toDataURL('image/png');
  document.body.appendChild(out);
}
// The circle round the drawing's painted pixels, in units of the icon's
// width: the centre of their bounding box and the farthest of them from it.
function paintedCircle() {
  const size = 512, c = canvas(size), g = c.getContext('2d');
  g.drawImage(svg, 0, 0, size, size);
  const alpha = g.getImageData(0, 0, size, size).data;
  let left = size, right = 0, top = size, bottom = 0;
  const painted = [];
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      if (alpha[(y * size + x) * 4 + 3] === 0) continue;
      painted.push([x + 0.5, y + 0.5]);
      left = Math.min(left, x); right = Math.max(right, x + 1);
      top = Math.min(top, y); bottom = Math.max(bottom, y + 1);
    }
  }
  const cx = (left + right) / 2, cy = (top + bottom) / 2;
  let r = 0;
  for (const [x, y] of painted) r = Math.max(r, Math.hypot(x - cx, y - cy));
  return {cx: cx / size, cy: cy / size, r: (r + 1) / size};
}

window.onload = () => {
  for (const size of [192, 512]) {
    const c = canvas(size);
    c.getContext('2d').drawImage(svg, 0, 0, size, size);
    put('icon-' + size + '.png', c);
  }
  const size = 512, c = canvas(size), g = c.getContext('2d');
  const circle = paintedCircle();
  const scale = safeRadius * filled / circle.r;  // the drawing's width, in icon widths
  g.fillStyle = background;
  g.fillRect(0, 0, size, size);
  g.drawImage(svg, size * (0.5 - circle.cx * scale), size * (0.5 - circle.cy * scale),
              size * scale, size * scale);
  put('icon-maskable-512.png', c);
};
</script>
</body></html>
EOF

args=(--headless --disable-gpu --no-first-run --virtual-time-budget=5000 --dump-dom)
if [ "$(id -u)" = 0 ]; then args+=(--no-sandbox); fi
"$chromium" "${args[@]}" "file://$work/icons.html" 2>/dev/null > "$work/dom.html"
for name in icon-192.png icon-512.png icon-maskable-512.png; do
  data="$(sed -n "s|.*<pre id=\"$name\">data:image/png;base64,\([^<]*\)</pre>.*|\1|p" "$work/dom.html")"
  [ -n "$data" ] || { echo "make_web_icons: Chromium drew no $name" >&2; exit 1; }
  printf '%s' "$data" | base64 -d > "$page/$name"
  echo "make_web_icons: $page/$name"
done
