#!/usr/bin/env python3
"""Draws every picture of the app as SVG into assets/pictures.

The names, sizes and frame counts come from the kPictures table in
src/base/pictures.hpp, so they are typed in one place only. Each picture is
drawn by one small function below; words that belong to a picture are turned
into outlines of DejaVu Sans Bold, because the app's SVG loader (nanosvg in
SDL2_image) draws no <text>.

What nanosvg draws, and so all this file uses: paths and basic shapes with
inline fill/stroke attributes, fill-opacity/stroke-opacity and linear or
radial gradients in user space. No text, filters, masks, clip
paths, patterns, CSS or <use>. Gradients are always userSpaceOnUse with
absolute coordinates: bounding-box units are read inconsistently by nanosvg.

Run with a Python that has fontTools (Debian: python3-fonttools):
    /usr/bin/python3 tools/make_pictures.py          # rewrite the pictures
    /usr/bin/python3 tools/make_pictures.py --check  # exit 1 if any is stale
The output is deterministic: the same table and font give the same bytes.
"""

from __future__ import annotations

import argparse
import math
import re
import sys
from dataclasses import dataclass
from pathlib import Path

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "src" / "base" / "pictures.hpp"
OUT_DIR = ROOT / "assets" / "pictures"
FONT_FILE = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")

# ---------------------------------------------------------------------------
# Palette. The app clears the screen to BG; everything else sits on it.

BG = "#121216"
PANEL = "#23262e"
PANEL_HI = "#2c303a"
PANEL_TOP = "#353a46"  # top of a raised face
EDGE = "#17191e"  # the darker lip under a raised face
OUTLINE = "#3d4250"
RED = "#e0393e"
RED_TOP = "#ea5156"
RED_EDGE = "#8f1f23"
GREEN = "#2ebd59"
GREEN_TOP = "#3ccb67"
GREEN_BOTTOM = "#22994a"
GREEN_EDGE = "#146630"
AMBER = "#f2a516"
AMBER_TOP = "#f7b83a"
AMBER_EDGE = "#9c6608"
WHITE = "#ffffff"
SOFT_WHITE = "#c9cdd6"  # captions: readable, one step below the icons
DIM = "#2a2d35"
DIM_FACE = "#1b1d22"

LIP = 5  # height of the darker edge that makes a face look raised


# ---------------------------------------------------------------------------
# The table.


@dataclass(frozen=True)
class Picture:
    name: str
    w: float
    h: float
    frames: int
    # The margins the app's text keeps at the left and the right; a chevron
    # stands in the middle of the right one.
    text_left: float = 0
    text_right: float = 0


NUMBER = r"\s*,\s*([0-9.]+)"
ROW = re.compile(r'\{\s*"(\w+)"' + NUMBER * 2 + r"\s*,\s*([0-9]+)(?:" + NUMBER * 2 + r")?\s*\}")


def read_table(path: Path = TABLE) -> list[Picture]:
    text = path.read_text(encoding="utf-8")
    start = text.index("kPictures")
    end = text.index("}};", start)
    body = re.sub(r"//[^\n]*", "", text[start:end])
    rows = [Picture(m[1], float(m[2]), float(m[3]), int(m[4]), float(m[5] or 0), float(m[6] or 0))
            for m in ROW.finditer(body)]
    declared = re.search(r"std::array<PictureDef,\s*(\d+)>", text)
    if declared and int(declared[1]) != len(rows):
        sys.exit(f"{path}: read {len(rows)} rows, the array says {declared[1]}")
    return rows


def file_names(p: Picture) -> list[str]:
    if p.frames == 1:
        return [f"{p.name}.svg"]
    return [f"{p.name}_{n}.svg" for n in range(p.frames)]


# ---------------------------------------------------------------------------
# Numbers and the document.


def f(v: float) -> str:
    """A coordinate as short, stable text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f(value)
        out.append(f'{key}="{value}"')
    return " ".join(out)


def mix(colour: str, under: str, amount: float) -> str:
    """`colour` laid over `under` at the given opacity, as one opaque colour."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(under[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x * amount + y * (1 - amount)):02x}" for x, y in zip(a, b))


class Svg:
    def __init__(self, w: float, h: float):
        self.w, self.h = w, h
        self.defs: list[str] = []
        self.body: list[str] = []
        self._ids = 0
        # When set, every colour is shown as if the picture were drawn at this
        # opacity over the app's background. Group opacity would do the same
        # but nanosvg applies it shape by shape, so overlaps would show.
        self.faded: float | None = None

    def colour(self, value):
        if self.faded is None or not isinstance(value, str) or not value.startswith("#"):
            return value
        return mix(value, BG, self.faded)

    def _id(self) -> str:
        self._ids += 1
        return f"g{self._ids}"

    def linear(self, x1, y1, x2, y2, stops) -> str:
        """A gradient along (x1,y1)-(x2,y2); stops are (offset, colour[, opacity])."""
        gid = self._id()
        rows = [
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
        ]
        rows += [self._stop(s) for s in stops]
        rows.append("</linearGradient>")
        self.defs.append("\n".join(rows))
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops) -> str:
        gid = self._id()
        rows = [
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fx="{f(cx)}" fy="{f(cy)}">'
        ]
        rows += [self._stop(s) for s in stops]
        rows.append("</radialGradient>")
        self.defs.append("\n".join(rows))
        return f"url(#{gid})"

    def _stop(self, stop) -> str:
        offset, colour = stop[0], self.colour(stop[1])
        opacity = stop[2] if len(stop) > 2 else 1.0
        return f'<stop offset="{f(offset)}" stop-color="{colour}" stop-opacity="{f(opacity)}"/>'

    def add(self, tag: str, **kw) -> None:
        for key in ("fill", "stroke"):
            if key in kw:
                kw[key] = self.colour(kw[key])
        self.body.append(f"<{tag} {attrs(**kw)}/>")

    def render(self) -> str:
        w, h = f(self.w), f(self.h)
        rows = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">',
            "<!-- Drawn by tools/make_pictures.py: change the generator, not this file. -->",
        ]
        if self.defs:
            rows.append("<defs>")
            rows += self.defs
            rows.append("</defs>")
        rows += self.body
        rows.append("</svg>")
        return "\n".join(rows) + "\n"


# ---------------------------------------------------------------------------
# Shapes.


def rounded_path(x, y, w, h, tl, tr=None, br=None, bl=None) -> str:
    """A rectangle with its own radius at each corner, as path data."""
    tr = tl if tr is None else tr
    br = tl if br is None else br
    bl = tl if bl is None else bl
    d = [f"M{f(x + tl)} {f(y)}", f"H{f(x + w - tr)}"]
    if tr:
        d.append(f"A{f(tr)} {f(tr)} 0 0 1 {f(x + w)} {f(y + tr)}")
    d.append(f"V{f(y + h - br)}")
    if br:
        d.append(f"A{f(br)} {f(br)} 0 0 1 {f(x + w - br)} {f(y + h)}")
    d.append(f"H{f(x + bl)}")
    if bl:
        d.append(f"A{f(bl)} {f(bl)} 0 0 1 {f(x)} {f(y + h - bl)}")
    d.append(f"V{f(y + tl)}")
    if tl:
        d.append(f"A{f(tl)} {f(tl)} 0 0 1 {f(x + tl)} {f(y)}")
    d.append("Z")
    return "".join(d)


def rect(svg: Svg, x, y, w, h, r=0.0, fill="none", **kw) -> None:
    r = min(r, w / 2, h / 2)
    svg.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
            rx=float(r) if r else None, ry=float(r) if r else None, fill=fill, **kw)


def frame_rect(svg: Svg, x, y, w, h, r, colour, width, **kw) -> None:
    """A border drawn wholly inside the box (strokes straddle their path)."""
    i = width / 2
    rect(svg, x + i, y + i, w - width, h - width, max(0.0, r - i), fill="none",
         stroke=colour, stroke_width=float(width), **kw)


def circle(svg: Svg, cx, cy, r, fill="none", **kw) -> None:
    svg.add("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)


def path(svg: Svg, d: str, fill="none", **kw) -> None:
    svg.add("path", d=d, fill=fill, **kw)


def line(svg: Svg, x1, y1, x2, y2, colour, width, cap="round", **kw) -> None:
    path(svg, f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}", stroke=colour,
         stroke_width=float(width), stroke_linecap=cap, **kw)


def polyline(svg: Svg, points, colour, width, closed=False, **kw) -> None:
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + ("Z" if closed else "")
    path(svg, d, stroke=colour, stroke_width=float(width), stroke_linecap="round",
         stroke_linejoin="round", **kw)


def polygon(svg: Svg, points, fill, **kw) -> None:
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + "Z"
    path(svg, d, fill=fill, **kw)


def chevron(svg: Svg, cx, cy, size, direction, colour, width, **kw) -> None:
    """An open arrowhead: direction is 'up', 'down', 'left' or 'right'."""
    s = size / 2
    pts = {
        "up": [(cx - s, cy + s / 2), (cx, cy - s / 2), (cx + s, cy + s / 2)],
        "down": [(cx - s, cy - s / 2), (cx, cy + s / 2), (cx + s, cy - s / 2)],
        "right": [(cx - s / 2, cy - s), (cx + s / 2, cy), (cx - s / 2, cy + s)],
        "left": [(cx + s / 2, cy - s), (cx - s / 2, cy), (cx + s / 2, cy + s)],
    }[direction]
    polyline(svg, pts, colour, width, **kw)


# ---------------------------------------------------------------------------
# Surfaces: the few looks every panel and button is made of.


def raised(svg: Svg, x, y, w, h, r, top=PANEL_TOP, bottom=PANEL_HI, edge=EDGE,
           outline=OUTLINE) -> float:
    """A face standing on a darker lip, lit from above; returns the face's
    vertical centre, where a word or icon on it belongs."""
    rect(svg, x, y, w, h, r, fill=edge)
    face_h = h - LIP
    rect(svg, x, y, w, face_h, r, fill=svg.linear(0, y, 0, y + face_h, [(0, top), (1, bottom)]))
    if outline:
        frame_rect(svg, x, y, w, face_h, r, outline, 2, stroke_opacity=0.9)
    # A sheen along the top edge that fades before the middle.
    frame_rect(svg, x + 2, y + 2, w - 4, face_h - 4, max(0.0, r - 2),
               svg.linear(0, y, 0, y + face_h * 0.6, [(0, WHITE, 0.22), (1, WHITE, 0)]), 2)
    return y + face_h / 2


def display(svg: Svg, x, y, w, h, r, fill=PANEL, outline=OUTLINE) -> float:
    """A flat panel for something to read, not to press."""
    rect(svg, x, y, w, h, r, fill=fill)
    frame_rect(svg, x, y, w, h, r, outline, 2)
    return y + h / 2


def inset(svg: Svg, x, y, w, h, r) -> float:
    """A well sunk into the surface, shaded under its top edge."""
    rect(svg, x, y, w, h, r, fill="#191b20")
    frame_rect(svg, x, y, w, h, r, OUTLINE, 2)
    frame_rect(svg, x + 2, y + 2, w - 4, h - 4, max(0.0, r - 2),
               svg.linear(0, y, 0, y + h * 0.5, [(0, "#000000", 0.45), (1, "#000000", 0)]), 3)
    return y + h / 2


def round_raised(svg: Svg, cx, cy, r, top=PANEL_TOP, bottom=PANEL_HI, edge=EDGE) -> float:
    """A round button: a disc on a darker lip; returns the face's centre y."""
    face_cy = cy - LIP / 2
    face_r = r - LIP / 2
    circle(svg, cx, cy, r, fill=edge)
    circle(svg, cx, face_cy, face_r,
           fill=svg.linear(0, face_cy - face_r, 0, face_cy + face_r, [(0, top), (1, bottom)]))
    circle(svg, cx, face_cy, face_r - 1, stroke=OUTLINE, stroke_width=2.0)
    circle(svg, cx, face_cy, face_r - 3,
           stroke=svg.linear(0, face_cy - face_r, 0, face_cy, [(0, WHITE, 0.22), (1, WHITE, 0)]),
           stroke_width=2.0)
    return face_cy


# ---------------------------------------------------------------------------
# Words as outlines.


class _SvgPen(BasePen):
    """Collects glyph outlines as path data, scaled and flipped into place."""

    def __init__(self, glyph_set, scale, dx, dy):
        super().__init__(glyph_set)
        self.scale, self.dx, self.dy = scale, dx, dy
        self.d: list[str] = []

    def _p(self, pt) -> str:
        x, y = pt
        return f"{f(self.dx + x * self.scale)} {f(self.dy - y * self.scale)}"

    def _moveTo(self, pt):
        self.d.append("M" + self._p(pt))

    def _lineTo(self, pt):
        self.d.append("L" + self._p(pt))

    def _qCurveToOne(self, p1, p2):
        self.d.append("Q" + self._p(p1) + " " + self._p(p2))

    def _curveToOne(self, p1, p2, p3):
        self.d.append("C" + self._p(p1) + " " + self._p(p2) + " " + self._p(p3))

    def _closePath(self):
        self.d.append("Z")

    def _endPath(self):
        pass


class Lettering:
    def __init__(self, font_file: Path = FONT_FILE):
        self.font = TTFont(str(font_file))
        self.upem = self.font["head"].unitsPerEm
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.hmtx = self.font["hmtx"]
        self.kern = {}
        if "kern" in self.font:
            for table in self.font["kern"].kernTables:
                self.kern.update(table.kernTable)
        # The height of a capital, to centre words on it whatever letters they hold.
        self.cap = self.glyph_bounds("H")[3] / self.upem

    def glyph_bounds(self, ch: str):
        from fontTools.pens.boundsPen import BoundsPen
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.cmap[ord(ch)]].draw(pen)
        return pen.bounds

    def _layout(self, text: str):
        names = [self.cmap[ord(c)] for c in text]
        x, placed = 0, []
        for i, name in enumerate(names):
            if i:
                x += self.kern.get((names[i - 1], name), 0)
            placed.append((name, x))
            x += self.hmtx[name][0]
        return placed, x

    def width(self, text: str, size: float) -> float:
        return self._layout(text)[1] * size / self.upem

    def path(self, text: str, size: float, x: float, baseline: float) -> str:
        scale = size / self.upem
        placed, _ = self._layout(text)
        d = []
        for name, gx in placed:
            pen = _SvgPen(self.glyphs, scale, x + gx * scale, baseline)
            self.glyphs[name].draw(pen)
            d += pen.d
        return "".join(d)

    def fit(self, text: str, size: float, max_width: float) -> float:
        """The largest size up to `size` at which the text fits the width."""
        w = self.width(text, size)
        return size if w <= max_width else size * max_width / w


LETTERS: Lettering | None = None


def letters() -> Lettering:
    global LETTERS
    if LETTERS is None:
        LETTERS = Lettering()
    return LETTERS


def word(svg: Svg, text: str, size: float, cx: float, cy: float, fill=WHITE,
         max_width: float | None = None, align="middle", **kw) -> float:
    """Writes `text` with its capitals centred on cy, centred on cx (or
    starting at cx when align is 'start'); returns the size used."""
    L = letters()
    if max_width is not None:
        size = L.fit(text, size, max_width)
    w = L.width(text, size)
    x = cx - w / 2 if align == "middle" else cx
    baseline = cy + L.cap * size / 2
    path(svg, L.path(text, size, x, baseline), fill=fill, **kw)
    return size


def wrap(text: str, size: float, max_width: float) -> list[str]:
    lines: list[str] = []
    for w in text.split():
        if lines and letters().width(lines[-1] + " " + w, size) <= max_width:
            lines[-1] += " " + w
        else:
            lines.append(w)
    return lines


# ---------------------------------------------------------------------------
# Icons. Each draws into a box centred on (cx, cy) of about `s` units.


def icon_play(svg, cx, cy, s, colour):
    # Centred on its area rather than its box, or it looks pushed left.
    h = s
    w = s * 0.87
    x0 = cx - w / 3
    polygon(svg, [(x0, cy - h / 2), (x0 + w, cy), (x0, cy + h / 2)], colour,
            stroke=colour, stroke_width=float(s * 0.12), stroke_linejoin="round")


def icon_pause(svg, cx, cy, s, colour):
    bar_w, gap = s * 0.3, s * 0.26
    for x in (cx - gap / 2 - bar_w, cx + gap / 2):
        rect(svg, x, cy - s / 2, bar_w, s, s * 0.08, fill=colour)


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def icon_reset(svg, cx, cy, s, colour):
    """A counter-clockwise arrow round a circle: back to the start."""
    r = s * 0.36
    stroke = s * 0.13
    head_at, tail_at = -78.0, 222.0  # degrees, clockwise on screen from 3 o'clock
    hx, hy = arc_point(cx, cy, r, head_at)
    tx, ty = arc_point(cx, cy, r, tail_at)
    path(svg, f"M{f(hx)} {f(hy)}A{f(r)} {f(r)} 0 1 1 {f(tx)} {f(ty)}", stroke=colour,
         stroke_width=float(stroke), stroke_linecap="round")
    a = math.radians(head_at)
    tangent = (math.sin(a), -math.cos(a))  # the counter-clockwise direction
    radial = (math.cos(a), math.sin(a))
    half, length = s * 0.2, s * 0.24
    base = (hx - tangent[0] * length * 0.15, hy - tangent[1] * length * 0.15)
    tip = (base[0] + tangent[0] * length, base[1] + tangent[1] * length)
    polygon(svg, [(base[0] + radial[0] * half, base[1] + radial[1] * half), tip,
                  (base[0] - radial[0] * half, base[1] - radial[1] * half)], colour,
            stroke=colour, stroke_width=float(s * 0.04), stroke_linejoin="round")


def icon_stopwatch(svg, cx, cy, s, colour):
    r = s * 0.38
    cy2 = cy + s * 0.08
    circle(svg, cx, cy2, r, stroke=colour, stroke_width=float(s * 0.1))
    # Crown and its stem, and the side button.
    rect(svg, cx - s * 0.12, cy2 - r - s * 0.2, s * 0.24, s * 0.08, s * 0.03, fill=colour)
    rect(svg, cx - s * 0.04, cy2 - r - s * 0.14, s * 0.08, s * 0.12, 0, fill=colour)
    bx, by = arc_point(cx, cy2, r + s * 0.06, -45)
    line(svg, bx, by, *arc_point(cx, cy2, r + s * 0.14, -45), colour, s * 0.09)
    # The hand.
    line(svg, cx, cy2, *arc_point(cx, cy2, r * 0.62, -58), colour, s * 0.08)
    circle(svg, cx, cy2, s * 0.06, fill=colour)


def icon_gear(svg, cx, cy, s, colour):
    teeth = 8
    r_out, r_in, hole = s * 0.46, s * 0.34, s * 0.15
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = -90 + i * step
        # A tooth is a trapezoid: wide at the root, narrower at the tip.
        pts += [arc_point(cx, cy, r_in, a - step * 0.32), arc_point(cx, cy, r_out, a - step * 0.19),
                arc_point(cx, cy, r_out, a + step * 0.19), arc_point(cx, cy, r_in, a + step * 0.32)]
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
    # The hole, as a second ring; the even-odd rule leaves it open.
    d += (f"M{f(cx + hole)} {f(cy)}A{f(hole)} {f(hole)} 0 1 0 {f(cx - hole)} {f(cy)}"
          f"A{f(hole)} {f(hole)} 0 1 0 {f(cx + hole)} {f(cy)}Z")
    path(svg, d, fill=colour, fill_rule="evenodd", stroke=colour, stroke_width=float(s * 0.03),
         stroke_linejoin="round")


def icon_edit(svg, cx, cy, s, colour):
    x0, y0 = cx - s * 0.48, cy - s * 0.34
    for i in range(3):
        y = y0 + i * s * 0.3
        circle(svg, x0 + s * 0.05, y, s * 0.055, fill=colour)
        line(svg, x0 + s * 0.2, y, x0 + s * (0.62 if i < 2 else 0.42), y, colour, s * 0.09)
    # The pencil, lying across the lower right corner.
    px, py = cx + s * 0.36, cy + s * 0.1  # its top end
    ang = math.radians(135)
    ux, uy = math.cos(ang), math.sin(ang)  # along the pencil, towards its tip
    vx, vy = -uy, ux
    wdt, length, tip = s * 0.09, s * 0.5, s * 0.16
    a = (px + vx * wdt, py + vy * wdt)
    b = (px - vx * wdt, py - vy * wdt)
    c = (b[0] + ux * length, b[1] + uy * length)
    d = (a[0] + ux * length, a[1] + uy * length)
    t = (px + ux * (length + tip), py + uy * (length + tip))
    polygon(svg, [a, b, c, t, d], colour, stroke=colour, stroke_width=float(s * 0.03),
            stroke_linejoin="round")


def icon_help(svg, cx, cy, s, colour):
    circle(svg, cx, cy, s * 0.44, stroke=colour, stroke_width=float(s * 0.09))
    word(svg, "?", s * 0.66, cx, cy, fill=colour)


def icon_share(svg, cx, cy, s, colour):
    dot = s * 0.14
    a = (cx + s * 0.3, cy - s * 0.34)
    b = (cx - s * 0.3, cy)
    c = (cx + s * 0.3, cy + s * 0.34)
    line(svg, *b, *a, colour, s * 0.08)
    line(svg, *b, *c, colour, s * 0.08)
    for x, y in (a, b, c):
        circle(svg, x, y, dot, fill=colour)


def icon_bars(svg, cx, cy, s, colour):
    base = cy + s * 0.42
    heights = (0.38, 0.62, 0.84)
    bw, gap = s * 0.2, s * 0.12
    x = cx - (3 * bw + 2 * gap) / 2
    for hgt in heights:
        rect(svg, x, base - s * hgt, bw, s * hgt, s * 0.04, fill=colour)
        x += bw + gap
    line(svg, cx - s * 0.5, base + s * 0.06, cx + s * 0.5, base + s * 0.06, colour, s * 0.07)


def icon_bubble(svg, cx, cy, s, colour):
    w, h, r = s * 0.9, s * 0.62, s * 0.2
    x, y = cx - w / 2, cy - s * 0.4
    d = rounded_path(x, y, w, h, r)
    # A tail under the lower left.
    tail = (f"M{f(x + w * 0.22)} {f(y + h - 1)}L{f(x + w * 0.16)} {f(y + h + s * 0.22)}"
            f"L{f(x + w * 0.46)} {f(y + h - 1)}Z")
    path(svg, d + tail, fill=colour)
    for i in (-1, 0, 1):
        circle(svg, cx + i * s * 0.2, y + h / 2, s * 0.055, fill=PANEL_HI)


def icon_globe(svg, cx, cy, s, colour):
    r = s * 0.44
    sw = float(s * 0.07)
    circle(svg, cx, cy, r, stroke=colour, stroke_width=sw)
    svg.add("ellipse", cx=float(cx), cy=float(cy), rx=float(r * 0.45), ry=float(r), fill="none",
            stroke=colour, stroke_width=sw)
    line(svg, cx, cy - r, cx, cy + r, colour, sw)
    line(svg, cx - r, cy, cx + r, cy, colour, sw)
    for dy in (-0.55, 0.55):
        half = r * math.sqrt(1 - dy * dy)
        line(svg, cx - half, cy + dy * r, cx + half, cy + dy * r, colour, sw)


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        pts.append(arc_point(cx, cy, r, -90 + i * 180 / n))
    return pts


def icon_star(svg, cx, cy, s, colour):
    polygon(svg, star_points(cx, cy + s * 0.04, s * 0.5, s * 0.21), colour, stroke=colour,
            stroke_width=float(s * 0.06), stroke_linejoin="round")


def icon_cross(svg, cx, cy, s, colour):
    k = s * 0.3
    line(svg, cx - k, cy - k, cx + k, cy + k, colour, s * 0.12)
    line(svg, cx - k, cy + k, cx + k, cy - k, colour, s * 0.12)


def icon_clock(svg, cx, cy, s, colour):
    r = s * 0.44
    circle(svg, cx, cy, r, stroke=colour, stroke_width=float(s * 0.09))
    line(svg, cx, cy, cx, cy - r * 0.6, colour, s * 0.09)
    line(svg, cx, cy, cx + r * 0.45, cy + r * 0.2, colour, s * 0.09)


# ---------------------------------------------------------------------------
# Main screen.


def timer_panel(svg: Svg, p: Picture, active: bool, accent: str):
    w, h = p.w, p.h
    r = 24
    if active:
        rect(svg, 0, 0, w, h, r, fill=svg.linear(0, 0, 0, h, [(0, "#343946"), (1, "#272a33")]))
        # The glow: the accent bleeding inwards from the border, fading fast.
        for inset_by, width, opacity in ((6, 10, 0.22), (10, 14, 0.1), (16, 18, 0.05)):
            frame_rect(svg, inset_by, inset_by, w - 2 * inset_by, h - 2 * inset_by,
                       r - inset_by, accent, width, stroke_opacity=opacity)
        frame_rect(svg, 0, 0, w, h, r, accent, 7)
        # A sheen under the top edge, so the lit panel reads as a lit surface.
        frame_rect(svg, 8, 8, w - 16, h - 16, r - 8,
                   svg.linear(0, 8, 0, h * 0.5, [(0, WHITE, 0.16), (1, WHITE, 0)]), 2)
    else:
        rect(svg, 0, 0, w, h, r, fill=DIM_FACE)
        frame_rect(svg, 0, 0, w, h, r, DIM, 3)


def draw_round_timer(svg, p, n):
    timer_panel(svg, p, active=(n == 0), accent=RED)


def draw_rest_timer(svg, p, n):
    timer_panel(svg, p, active=(n == 0), accent=GREEN)


def draw_round_number(svg, p, n):
    # Read on the main screen, pressed in the sound pickers: a gentle raise.
    raised(svg, 0, 0, p.w, p.h, 18)


def draw_workout_name(svg, p, n):
    cy = raised(svg, 0, 0, p.w, p.h, 22)
    # It opens the list of workouts; the chevron says so without crowding the name.
    chevron(svg, p.w - p.text_right / 2, cy, 22, "right", WHITE, 5, stroke_opacity=0.55)


def draw_round_length(svg, p, n):
    raised(svg, 0, 0, p.w, p.h, 18)


def draw_start_button(svg, p, n):
    if n == 0:
        cy = raised(svg, 0, 0, p.w, p.h, 24, top=GREEN_TOP, bottom=GREEN_BOTTOM, edge=GREEN_EDGE,
                    outline=None)
        icon_play(svg, p.w / 2, cy, 96, WHITE)
    else:
        cy = raised(svg, 0, 0, p.w, p.h, 24, top=AMBER_TOP, bottom="#e0960c", edge=AMBER_EDGE,
                    outline=None)
        # Dark bars: white on amber would be too faint from across the room.
        icon_pause(svg, p.w / 2, cy, 92, BG)


def draw_reset_button(svg, p, n):
    # Disabled while a countdown runs: the same button, faded into the background.
    if n == 1:
        svg.faded = 0.35
    cy = raised(svg, 0, 0, p.w, p.h, 24)
    icon_reset(svg, p.w / 2, cy, 110, WHITE)


def draw_running_strip(svg, p, n):
    """Chevrons marching right, with a brighter pulse running through them.
    Over the frames the chevrons move one period and the pulse one wave, so
    the last frame leads straight back into the first."""
    w, h = p.w, p.h
    rect(svg, 0, 0, w, h, 0, fill="#1a1c21")
    period = 48.0
    wave = 240.0
    shift = period * n / p.frames
    pulse = wave * n / p.frames
    x = -period + shift
    while x < w + period:
        phase = ((x - pulse) % wave) / wave
        glow = 0.5 + 0.5 * math.cos(2 * math.pi * phase)
        opacity = 0.35 + 0.65 * glow ** 2
        chevron(svg, x, h / 2, h * 0.62, "right", AMBER, 4, stroke_opacity=opacity)
        x += period
    line(svg, 0, 0.5, w, 0.5, AMBER, 1, cap="butt", stroke_opacity=0.35)
    line(svg, 0, h - 0.5, w, h - 0.5, AMBER, 1, cap="butt", stroke_opacity=0.35)


# ---------------------------------------------------------------------------
# Menu bar.

MENU_SLOT_X0, MENU_SLOT_STEP, MENU_SLOT_W = 10, 116, 100
MENU_BUTTON_TOP, MENU_BUTTON_H = 10, 72


def draw_menu_background(svg, p, n):
    w, h = p.w, p.h
    rect(svg, 0, 0, w, h, 0, fill=svg.linear(0, 0, 0, h, [(0, "#1f2128"), (1, "#16171c")]))
    line(svg, 0, 1, w, 1, OUTLINE, 2, cap="butt")
    x = MENU_SLOT_X0 + MENU_SLOT_STEP * n
    top = MENU_BUTTON_TOP - 5
    rect(svg, x, top, MENU_SLOT_W, MENU_BUTTON_H + 9, 16,
         fill=svg.linear(0, top, 0, top + MENU_BUTTON_H, [(0, "#3a3f4c"), (1, PANEL_HI)]))
    bar_w = 56
    rect(svg, x + (MENU_SLOT_W - bar_w) / 2, h - 8, bar_w, 5, 2.5, fill=RED)


MENU_ICON_CY, MENU_ICON_S, MENU_CAPTION_CY, MENU_CAPTION_SIZE = 27, 40, 60, 14


def menu_button(svg, p, icon, caption):
    icon(svg, p.w / 2, MENU_ICON_CY, MENU_ICON_S, WHITE)
    word(svg, caption, MENU_CAPTION_SIZE, p.w / 2, MENU_CAPTION_CY, fill=SOFT_WHITE,
         max_width=p.w - 8)


def draw_main_button(svg, p, n):
    menu_button(svg, p, icon_stopwatch, "Timer")


def draw_settings_button(svg, p, n):
    menu_button(svg, p, icon_gear, "Settings")


def draw_edit_button(svg, p, n):
    menu_button(svg, p, icon_edit, "Edit")


def draw_help_button(svg, p, n):
    menu_button(svg, p, icon_help, "Help")


def draw_share_button(svg, p, n):
    menu_button(svg, p, icon_share, "Share")


def draw_stats_button(svg, p, n):
    menu_button(svg, p, icon_bars, "Stats")


# ---------------------------------------------------------------------------
# Parameters and cue times.


def draw_number_picker(svg, p, n):
    """A drum of digits: n in the window, arrows saying it turns. The app lays
    the neighbours over it (below) only where the wheel can turn to them."""
    w, h = p.w, p.h
    rect(svg, 0, 0, w, h, 18, fill=svg.linear(0, 0, 0, h, [
        (0, "#121318"), (0.32, PANEL_HI), (0.5, "#343946"), (0.68, PANEL_HI), (1, "#121318")]))
    frame_rect(svg, 0, 0, w, h, 18, OUTLINE, 2)
    top, bottom = 42, 98
    rect(svg, 4, top, w - 8, bottom - top, 8, fill=WHITE, fill_opacity=0.05)
    line(svg, 6, top, w - 6, top, WHITE, 1.5, stroke_opacity=0.18)
    line(svg, 6, bottom, w - 6, bottom, WHITE, 1.5, stroke_opacity=0.18)
    word(svg, str(n), 64, w / 2, (top + bottom) / 2, fill=WHITE)
    chevron(svg, w / 2, 8.5, 14, "up", WHITE, 3, stroke_opacity=0.6)
    chevron(svg, w / 2, h - 8.5, 14, "down", WHITE, 3, stroke_opacity=0.6)


# A neighbour stands this far from the picker's top or bottom edge, rolling
# away from the window.
NEIGHBOUR_SIZE, NEIGHBOUR_OFFSET = 19, 28


def neighbour(svg, p, n, cy):
    word(svg, str(n), NEIGHBOUR_SIZE, p.w / 2, cy, fill=WHITE, fill_opacity=0.35)


def draw_number_picker_above(svg, p, n):
    neighbour(svg, p, n, NEIGHBOUR_OFFSET)


def draw_number_picker_below(svg, p, n):
    neighbour(svg, p, n, p.h - NEIGHBOUR_OFFSET)


def draw_add_sub_box(svg, p, n):
    inset(svg, 0, 0, p.w, p.h, 18)


def draw_sub_button(svg, p, n):
    cy = round_raised(svg, p.w / 2, p.h / 2, p.w / 2)
    line(svg, p.w / 2 - 22, cy, p.w / 2 + 22, cy, WHITE, 10)


def draw_add_button(svg, p, n):
    cy = round_raised(svg, p.w / 2, p.h / 2, p.w / 2)
    line(svg, p.w / 2 - 22, cy, p.w / 2 + 22, cy, WHITE, 10)
    line(svg, p.w / 2, cy - 22, p.w / 2, cy + 22, WHITE, 10)


def worded_button(svg, p, text, size, look="slate", radius=20):
    looks = {
        "slate": dict(),
        "green": dict(top=GREEN_TOP, bottom=GREEN_BOTTOM, edge=GREEN_EDGE, outline=None),
        "red": dict(top=RED_TOP, bottom="#c92f34", edge=RED_EDGE, outline=None),
    }
    cy = raised(svg, 0, 0, p.w, p.h, radius, **looks[look])
    word(svg, text, size, p.w / 2, cy, fill=WHITE, max_width=p.w - 40)
    return cy


def draw_save_button(svg, p, n):
    worded_button(svg, p, "SAVE", 40, "green")


def draw_cancel_button(svg, p, n):
    worded_button(svg, p, "CANCEL", 40, "slate")


# ---------------------------------------------------------------------------
# Timer settings, the workout editor and statistics.


def draw_toggle(svg, p, n):
    w, h = p.w, p.h
    on = n == 0
    th = 60
    ty = (h - th) / 2
    if on:
        rect(svg, 2, ty, w - 4, th, th / 2, fill=svg.linear(0, ty, 0, ty + th,
                                                           [(0, GREEN_BOTTOM), (1, GREEN)]))
    else:
        rect(svg, 2, ty, w - 4, th, th / 2, fill="#3a3e48")
        frame_rect(svg, 2, ty, w - 4, th, th / 2, "#4a4f5c", 2)
    # Shade inside the track's top edge: it is a slot the knob slides in.
    frame_rect(svg, 3, ty + 1, w - 6, th - 2, th / 2 - 1,
               svg.linear(0, ty, 0, ty + th / 2, [(0, "#000000", 0.35), (1, "#000000", 0)]), 3)
    kr = th / 2 - 5
    kx = w - 2 - th / 2 if on else 2 + th / 2
    ky = h / 2
    circle(svg, kx, ky + 2, kr, fill="#000000", fill_opacity=0.3)
    circle(svg, kx, ky, kr, fill=svg.linear(0, ky - kr, 0, ky + kr, [(0, WHITE), (1, "#d5d8de")]))
    if on:
        # A tick in the track's free end: the state is readable without colour.
        polyline(svg, [(30, ky + 1), (38, ky + 9), (52, ky - 8)], WHITE, 5)
    else:
        circle(svg, w - 34, ky, 9, stroke="#8a8f9c", stroke_width=4.0)


def draw_sound_selection(svg, p, n):
    cy = raised(svg, 0, 0, p.w, p.h, 18)
    chevron(svg, p.w - p.text_right / 2, cy, 18, "right", WHITE, 4.5, stroke_opacity=0.55)


def draw_freq_selector_small(svg, p, n):
    raised(svg, 0, 0, p.w, p.h, 16)


def draw_number_button(svg, p, n):
    raised(svg, 0, 0, p.w, p.h, 22)


def danger_button(svg, p, text):
    """Resets that cannot be undone: slate, ringed in red, with the arrow."""
    cy = raised(svg, 0, 0, p.w, p.h, 20, outline=None)
    frame_rect(svg, 0, 0, p.w, p.h - LIP, 20, RED, 3)
    icon = 32
    gap = 8
    size = letters().fit(text, 26, p.w - 40 - icon - gap)
    total = icon + gap + letters().width(text, size)
    x = (p.w - total) / 2
    icon_reset(svg, x + icon / 2, cy, icon, RED_TOP)
    word(svg, text, size, x + icon + gap, cy, fill=WHITE, align="start")


def draw_reset_workout_button(svg, p, n):
    danger_button(svg, p, "RESET WORKOUT")


def draw_stats_reset_button(svg, p, n):
    danger_button(svg, p, "RESET STATS")


# The app draws OK and Cancel over the lower part of a question box; the
# question belongs in the band above them.
QUESTION_BAND = 160


def question_box(svg, p, question):
    w, h = p.w, p.h
    r = 24
    rect(svg, 0, 0, w, h, r, fill=svg.linear(0, 0, 0, h, [(0, PANEL_HI), (1, PANEL)]))
    frame_rect(svg, 0, 0, w, h, r, OUTLINE, 2)
    # A red band along the top, following the box's rounded corners.
    band = 8
    dx = r - math.sqrt(r * r - (r - band) ** 2)
    path(svg, f"M{f(dx)} {f(band)}A{f(r)} {f(r)} 0 0 1 {f(r)} 0H{f(w - r)}"
              f"A{f(r)} {f(r)} 0 0 1 {f(w - dx)} {f(band)}Z", fill=RED)
    size = 34
    lines = wrap(question, size, w - 80)
    step = size * 1.3
    first = 8 + (QUESTION_BAND - 8) / 2 - step * (len(lines) - 1) / 2
    for i, text in enumerate(lines):
        word(svg, text, size, w / 2, first + i * step, fill=WHITE, max_width=w - 60)
    line(svg, 40, QUESTION_BAND + 2, w - 40, QUESTION_BAND + 2, OUTLINE, 2, cap="round")


def draw_reset_confirmation_box(svg, p, n):
    question_box(svg, p, "Restore this workout\u2019s defaults?")


def draw_reset_stats_box(svg, p, n):
    question_box(svg, p, "Reset all statistics?")


def draw_ok_button(svg, p, n):
    # It confirms a reset, so it carries the warning colour.
    worded_button(svg, p, "OK", 40, "red")


def draw_cancel_small_button(svg, p, n):
    worded_button(svg, p, "CANCEL", 34, "slate")


# ---------------------------------------------------------------------------
# Share and rate.


def list_button(svg, p, text, icon, look="slate", icon_colour=WHITE, badge="#444a59"):
    looks = {
        "slate": dict(),
        "green": dict(top=GREEN_TOP, bottom=GREEN_BOTTOM, edge=GREEN_EDGE, outline=None),
        "quiet": dict(top=PANEL_HI, bottom=PANEL, outline=OUTLINE),
    }
    cy = raised(svg, 0, 0, p.w, p.h, 22, **looks[look])
    bx = 64
    circle(svg, bx, cy, 36, fill=badge)
    icon(svg, bx, cy, 40, icon_colour)
    left = bx + 36 + 24
    word(svg, text, 34, left, cy, fill=WHITE, max_width=p.w - left - 28, align="start")


def draw_share_facebook(svg, p, n):
    list_button(svg, p, "Share on Facebook", icon_bubble)


def draw_share_website(svg, p, n):
    list_button(svg, p, "Visit our website", icon_globe)


def draw_share_twitter(svg, p, n):
    list_button(svg, p, "Share on Twitter", icon_share)


def draw_share_rate(svg, p, n):
    list_button(svg, p, "Rate this app", icon_star, icon_colour=AMBER)


def draw_rate_never(svg, p, n):
    list_button(svg, p, "No, thanks", icon_cross, look="quiet", icon_colour=SOFT_WHITE,
                badge=OUTLINE)


def draw_rate_later(svg, p, n):
    list_button(svg, p, "Remind me later", icon_clock)


def draw_rate_ok(svg, p, n):
    list_button(svg, p, "Rate now", icon_star, look="green", badge=GREEN_EDGE)


# ---------------------------------------------------------------------------
# Scrolling screens.


def draw_workout_row(svg, p, n):
    # The main screen's workout field, as narrow as the rows must be to
    # leave the scroll track free.
    draw_workout_name(svg, p, n)


def draw_swipe_thumb(svg, p, n):
    """The grip that rides on the faint track down the edge (the app draws
    the track as a line): bright enough to find, not to compete with the
    rows beside it."""
    w, h = p.w, p.h
    cx = w / 2
    rect(svg, cx - 10, 0, 20, h, 10, fill=WHITE, fill_opacity=0.14)
    for y in (h / 2 - 12, h / 2, h / 2 + 12):
        line(svg, cx - 5, y, cx + 5, y, WHITE, 3, stroke_opacity=0.4)


def draw_back_button(svg, p, n):
    """The way back where the device has no back gesture: a slate button
    like Cancel, its arrow pointing back."""
    cy = raised(svg, 0, 0, p.w, p.h, 20)
    text, size = "BACK", 38
    arrow, gap = 40, 16  # the chevron is half as wide as it is high
    total = arrow / 2 + gap + letters().width(text, size)
    x = (p.w - total) / 2
    chevron(svg, x + arrow / 4, cy, arrow, "left", WHITE, 8)
    word(svg, text, size, x + arrow / 2 + gap, cy, fill=WHITE, align="start")


# ---------------------------------------------------------------------------

DRAW = {
    "sprRoundTimer": draw_round_timer,
    "sprRestTimer": draw_rest_timer,
    "sprRoundNumber": draw_round_number,
    "sprWorkoutName": draw_workout_name,
    "sprRoundLength": draw_round_length,
    "sprStartButton": draw_start_button,
    "sprResetButton": draw_reset_button,
    "sprTimerRunningAnimation": draw_running_strip,
    "sprMenuBackground": draw_menu_background,
    "sprMainButton": draw_main_button,
    "sprSettingsButton": draw_settings_button,
    "sprEditButton": draw_edit_button,
    "sprHelpButton": draw_help_button,
    "sprShareButton": draw_share_button,
    "sprStatsButton": draw_stats_button,
    "sprNumberPicker": draw_number_picker,
    "sprNumberPickerAbove": draw_number_picker_above,
    "sprNumberPickerBelow": draw_number_picker_below,
    "sprAddSubBox": draw_add_sub_box,
    "sprSubButton": draw_sub_button,
    "sprAddButton": draw_add_button,
    "sprSaveButton": draw_save_button,
    "sprCancelButton": draw_cancel_button,
    "sprToggle": draw_toggle,
    "sprSoundSelection": draw_sound_selection,
    "sprFreqSelectorSmall": draw_freq_selector_small,
    "sprNumberButton": draw_number_button,
    "sprResetWorkoutButton": draw_reset_workout_button,
    "sprResetConfirmationBox": draw_reset_confirmation_box,
    "sprOkButton": draw_ok_button,
    "sprCancelSmallButton": draw_cancel_small_button,
    "sprStatsResetButton": draw_stats_reset_button,
    "sprResetStatsBox": draw_reset_stats_box,
    "sprShareFacebook": draw_share_facebook,
    "sprShareWebsite": draw_share_website,
    "sprShareTwitter": draw_share_twitter,
    "sprShareRate": draw_share_rate,
    "sprRateNever": draw_rate_never,
    "sprRateLater": draw_rate_later,
    "sprRateOk": draw_rate_ok,
    "sprWorkoutRow": draw_workout_row,
    "sprSwipeThumb": draw_swipe_thumb,
    "sprBackButton": draw_back_button,
}


def documents(table: list[Picture]) -> dict[str, str]:
    missing = [p.name for p in table if p.name not in DRAW]
    if missing:
        sys.exit("no drawing for: " + ", ".join(missing))
    out = {}
    for p in table:
        for n, name in enumerate(file_names(p)):
            svg = Svg(p.w, p.h)
            DRAW[p.name](svg, p, n)
            out[name] = svg.render()
    return out


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 if a picture is missing, stale or extra")
    parser.add_argument("--out", type=Path, default=OUT_DIR, help="the folder to write")
    args = parser.parse_args()

    wanted = documents(read_table())
    present = {p.name for p in args.out.glob("*.svg")} if args.out.is_dir() else set()
    stale = sorted(name for name, text in wanted.items()
                   if not (args.out / name).is_file()
                   or (args.out / name).read_text(encoding="utf-8") != text)
    extra = sorted(present - wanted.keys())

    if args.check:
        for name in stale:
            print(f"stale or missing: {name}")
        for name in extra:
            print(f"not in the table: {name}")
        return 1 if stale or extra else 0

    args.out.mkdir(parents=True, exist_ok=True)
    for name in stale:
        (args.out / name).write_text(wanted[name], encoding="utf-8", newline="\n")
    # The folder holds only what this script draws; a picture dropped from the
    # table goes with it.
    for name in extra:
        (args.out / name).unlink()
    print(f"{len(wanted)} pictures: {len(stale)} written, {len(extra)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
