#!/usr/bin/env python3
"""Draws all artwork of the program and writes it below assets/.

Run from the repository root:

    python3 scripts/make-art.py

Outputs (overwritten on every run, byte-identical each time):

  assets/glyphs/*.bmp             toolbar / speed-button glyphs, 4 bpp, 32x16
                                  (normal picture left, disabled picture right,
                                  olive #808000 = transparent)
  assets/glyphs/<size>/*.png      the same glyphs at every other size the zoom
                                  steps need on screens of pixel ratio 1 and
                                  2 (20 to 96 pixels), 2*size x size, of the
                                  glyph's own colours, background transparent
  assets/ProgramIcon.bmp          200x147, 24 bpp, "Mathematik / Informatik"
  assets/ProgramIconEn.bmp        the same in English, "Mathematics / Computer Science"
  assets/icons/enigma-rivest.svg  scalable desktop icon
  assets/icons/48/enigma-rivest.png
  assets/icons/128/enigma-rivest.png

The glyphs are written with the standard library only (the zoom steps are
read from ui/Scale.h).  The text picture and the PNG renders of the SVG use
ImageMagick from /usr/bin/convert (Debian package imagemagick, with its SVG
coder from libmagickcore-6.q16-6-extra) and the Liberation Sans Bold font
(fonts-liberation2).
"""

import functools
import itertools
import os
import re
import struct
import subprocess
import sys
import zlib

CONVERT = "/usr/bin/convert"
FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

# ---------------------------------------------------------------------------
# 16-colour palette (classic VGA / Windows order) and the characters used for
# the colours in the ASCII pictures below.
# ---------------------------------------------------------------------------

PALETTE = [
    # char, (r, g, b)
    ("K", (0x00, 0x00, 0x00)),  # 0  black
    ("M", (0x80, 0x00, 0x00)),  # 1  maroon
    ("G", (0x00, 0x80, 0x00)),  # 2  green
    (".", (0x80, 0x80, 0x00)),  # 3  olive: background, drawn transparent
    ("N", (0x00, 0x00, 0x80)),  # 4  navy
    ("P", (0x80, 0x00, 0x80)),  # 5  purple
    ("T", (0x00, 0x80, 0x80)),  # 6  teal
    ("S", (0xC0, 0xC0, 0xC0)),  # 7  silver
    ("D", (0x80, 0x80, 0x80)),  # 8  gray ("dark")
    ("R", (0xFF, 0x00, 0x00)),  # 9  red
    ("L", (0x00, 0xFF, 0x00)),  # 10 lime
    ("Y", (0xFF, 0xFF, 0x00)),  # 11 yellow
    ("B", (0x00, 0x00, 0xFF)),  # 12 blue
    ("F", (0xFF, 0x00, 0xFF)),  # 13 fuchsia
    ("A", (0x00, 0xFF, 0xFF)),  # 14 aqua
    ("W", (0xFF, 0xFF, 0xFF)),  # 15 white
]
INDEX = {ch: i for i, (ch, _) in enumerate(PALETTE)}
BG = INDEX["."]
GRAY = INDEX["D"]
WHITE = INDEX["W"]

# ---------------------------------------------------------------------------
# The glyphs, 16x16 each.  The bottom-left pixel must stay olive: the button
# code takes the transparent colour from there.
# ---------------------------------------------------------------------------

GLYPHS = {
    # Open book with a red question mark above it.
    "info": [
        "......RRRR......",
        ".....RRRRRR.....",
        ".....RR..RR.....",
        "........RRR.....",
        ".......RRR......",
        ".......RR.......",
        "................",
        ".......RR.......",
        "KKK..........KKK",
        "KWWKKK....KKKWWK",
        "KWWWWWKKKKWWWWWK",
        "KWKKKWWKKWWKKKWK",
        "KWWWWWWKKWWWWWWK",
        "KWKKKWWKKWWKKKWK",
        "KBBBBBBKKBBBBBBK",
        ".KKKKKKKKKKKKKK.",
    ],
    # Red question mark in a yellow circle.
    "help": [
        ".....KKKKKK.....",
        "...KKYYYYYYKK...",
        "..KYYYRRRRYYYK..",
        ".KYYYRRRRRRYYYK.",
        ".KYYYRRYYRRYYYK.",
        "KYYYYYYYYRRYYYYK",
        "KYYYYYYYRRYYYYYK",
        "KYYYYYYRRYYYYYYK",
        "KYYYYYYRRYYYYYYK",
        "KYYYYYYYYYYYYYYK",
        "KYYYYYYRRYYYYYYK",
        ".KYYYYYRRYYYYYK.",
        ".KYYYYYYYYYYYYK.",
        "..KYYYYYYYYYYK..",
        "...KKYYYYYYKK...",
        ".....KKKKKK.....",
    ],
    # Open door: frame with daylight behind it, the door standing ajar.
    "exit": [
        "................",
        ".KKKKKKKKK......",
        ".KAAAAAAAKKK....",
        ".KAAAAAAAKMMKK..",
        ".KAAAAAAAKMMMMK.",
        ".KAAAAAAAKMMMMK.",
        ".KAAAAAAAKMMMMK.",
        ".KAAAAAAAKMMYMK.",
        ".KAAAAAAAKMMYMK.",
        ".KAAAAAAAKMMMMK.",
        ".KLLLLLLLKMMMMK.",
        ".KLLLLLLLKMMMMK.",
        ".KLLLLLLLKMMMMK.",
        ".KLLLLLLLKMMKK..",
        ".KKKKKKKKKKK....",
        "................",
    ],
    # A pile of white sheets, black outlines, blue shadow.
    "neu": [
        ".....KKKKKKKK...",
        ".....KWWWWWWKB..",
        "...KKKKKKKKWKB..",
        "...KWWWWWWKBKB..",
        ".KKKKKKKKWKBKB..",
        ".KWWWWWWKBKBKB..",
        ".KWWWWWWKBKBKB..",
        ".KWKKKKWKBKBKB..",
        ".KWWWWWWKBKBKB..",
        ".KWKKKKWKBKBKB..",
        ".KWWWWWWKBKKKB..",
        ".KWKKKWWKBBBBB..",
        ".KWWWWWWKBKB....",
        ".KKKKKKKKBBB....",
        "..BBBBBBBB......",
        "................",
    ],
    # Dotted black ring, red square upper left, yellow mark upper right,
    # blue triangle at the bottom.
    "ausgang": [
        "................",
        ".RRRR.......K...",
        ".RRRR.K..K.KYK..",
        ".RRRR.....KYYYK.",
        ".RRRR......KYK..",
        "............K...",
        "..K..........K..",
        "................",
        "................",
        "..K..........K..",
        "................",
        "...K...BB...K...",
        "....K.BBBB.K....",
        ".....BBBBBB.....",
        "....BBBBBBBB....",
        "................",
    ],
    # A key, bow on the left, bit on the right.
    "schluessel": [
        "................",
        "................",
        "................",
        "................",
        "..KKKK..........",
        ".KYYYYK.........",
        "KYYKKYYKKKKKKKK.",
        "KYK..KYYYYYYYYYK",
        "KYK..KYYYYYYYYYK",
        "KYYKKYYKKKYYKYYK",
        ".KYYYYK..KYYKYYK",
        "..KKKK...KKKKKK.",
        "................",
        "................",
        "................",
        "................",
    ],
    # Tools: hammer, screwdriver, wrench.
    "codieren": [
        ".......KK..KK.KK",
        "KKKKKK.KK..KS.SK",
        "KSSSSK.SD..KSKSK",
        "KDDDDK.SD..KSSSK",
        "KKKKKK.SD...KSK.",
        "..MK...SD...KSK.",
        "..MK...SD...KSK.",
        "..MK...SD...KSK.",
        "..MK...SD...KSK.",
        "..MK..KKKK..KSK.",
        "..MK..KRRK..KSK.",
        "..MK..KRRK..KSK.",
        "..MK..KRRK.KSSSK",
        "..MK..KRRK.KSKSK",
        "..MK..KKKK.KSSSK",
        "............KKK.",
    ],
    # Pocket calculator.
    "decodieren": [
        "..KKKKKKKKKKKK..",
        "..KSSSSSSSSSSK..",
        "..KSKKKKKKKKSK..",
        "..KSKLLLLLLKSK..",
        "..KSKKKKKKKKSK..",
        "..KSSSSSSSSSSK..",
        "..KSKKSKKSRRSK..",
        "..KSKKSKKSRRSK..",
        "..KSSSSSSSSSSK..",
        "..KSKKSKKSKKSK..",
        "..KSKKSKKSKKSK..",
        "..KSSSSSSSSSSK..",
        "..KSKKSKKSKKSK..",
        "..KSKKSKKSKKSK..",
        "..KSSSSSSSSSSK..",
        "..KKKKKKKKKKKK..",
    ],
    # Footsteps: two soles, each with its heel, one foot ahead of the other,
    # for the signal's way shown step by step.
    "schritte": [
        "...........KKK..",
        "..........KBBBK.",
        "..........KBBBK.",
        "..........KBBBK.",
        "..........KBBBK.",
        "...KKK.....KKK..",
        "..KBBBK.........",
        "..KBBBK.....KK..",
        "..KBBBK....KBBK.",
        "..KBBBK....KBBK.",
        "...KKK......KK..",
        "................",
        "...KK...........",
        "..KBBK..........",
        "..KBBK..........",
        "...KK...........",
    ],
    # A key with a pencil above it, writing: a key of one's own numbers.
    "eigenerschluessel": [
        "..............KF",
        ".............KFF",
        "............KSSK",
        "...........KBBK.",
        "..........KBBK..",
        ".........KBBK...",
        "........KBBK....",
        ".......KWWK.....",
        "..KKKK.KK.......",
        ".KYYYYK.........",
        "KYYKKYYKKKKKKKK.",
        "KYK..KYYYYYYYYYK",
        "KYK..KYYYYYYYYYK",
        "KYYKKYYKKKYYKYYK",
        ".KYYYYK..KYYKYYK",
        "..KKKK...KKKKKK.",
    ],
    # A small table: a blue row of column titles over three rows of white
    # cells, a grey line of text in the first cell of each.
    "bloecke": [
        "................",
        "KKKKKKKKKKKKKKKK",
        "KBBBBKBBBBKBBBBK",
        "KBBBBKBBBBKBBBBK",
        "KKKKKKKKKKKKKKKK",
        "KWDDWKWWWWKWWWWK",
        "KWWWWKWWWWKWWWWK",
        "KKKKKKKKKKKKKKKK",
        "KWDDWKWWWWKWWWWK",
        "KWWWWKWWWWKWWWWK",
        "KKKKKKKKKKKKKKKK",
        "KWDDWKWWWWKWWWWK",
        "KWWWWKWWWWKWWWWK",
        "KKKKKKKKKKKKKKKK",
        "................",
        "................",
    ],
    # A sheet with a formula worked on it, its corner folded: x squared
    # in blue and red, two red bars of an equals sign before grey digits,
    # a grey line under them.
    "rechenweg": [
        "..KKKKKKKK......",
        "..KWWWWWWKK.....",
        "..KWWWWWWKWK....",
        "..KWWWWWWKKKKK..",
        "..KWNWNWWWRRWK..",
        "..KWWNWWWWWRWK..",
        "..KWNWNWWWRRWK..",
        "..KWWWWWWWWWWK..",
        "..KWRRRRWDDDWK..",
        "..KWWWWWWWWWWK..",
        "..KWRRRRWDDWWK..",
        "..KWWWWWWWWWWK..",
        "..KWDDDDDDDDWK..",
        "..KWWWWWWWWWWK..",
        "..KKKKKKKKKKKK..",
        "................",
    ],
    # A printer over a sheet: the white sheet with grey lines of text comes
    # out of the grey printer's slot, its paper tray behind at the top.
    "arbeitsblatt": [
        "....KKKKKKKK....",
        "....KWWWWWWK....",
        "....KWWWWWWK....",
        ".KKKKKKKKKKKKKK.",
        "KSSSSSSSSSSSSSSK",
        "KSSSSSSSSSSSLLSK",
        "KSSSSSSSSSSSSSSK",
        "KDDKKKKKKKKKKDDK",
        "KDDKWWWWWWWWKDDK",
        ".KKKWDDDDDDWKKK.",
        "...KWWWWWWWWK...",
        "...KWDDDDDDWK...",
        "...KWWWWWWWWK...",
        "...KWDDDDWWWK...",
        "...KKKKKKKKKK...",
        "................",
    ],
}


def parse(name, rows):
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        raise SystemExit("glyph %s is not 16x16" % name)
    try:
        pic = [[INDEX[c] for c in r] for r in rows]
    except KeyError as e:
        raise SystemExit("glyph %s: unknown colour character %s" % (name, e))
    if pic[15][0] != BG:
        raise SystemExit("glyph %s: bottom-left pixel must be olive" % name)
    return pic


def is_dark(idx):
    r, g, b = PALETTE[idx][1]
    return (299 * r + 587 * g + 114 * b) // 1000 < 140


def disabled(pic):
    """Greyed-out picture the way classic toolbars draw it: every dark pixel
    becomes gray, with a white highlight one pixel down and to the right."""
    out = [[BG] * 16 for _ in range(16)]
    dark = [[pic[y][x] != BG and is_dark(pic[y][x]) for x in range(16)]
            for y in range(16)]
    for y in range(16):
        for x in range(16):
            if dark[y][x] and x + 1 < 16 and y + 1 < 16:
                out[y + 1][x + 1] = WHITE
    for y in range(16):
        for x in range(16):
            if dark[y][x]:
                out[y][x] = GRAY
    return out


def bmp4(pixels):
    """Windows BMP, 4 bits per pixel, bottom-up, 16-colour palette."""
    h = len(pixels)
    w = len(pixels[0])
    stride = ((w * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for x in range(0, w, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < w else 0
            line.append((hi << 4) | lo)
        line.extend(b"\0" * (stride - len(line)))
        data += line
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0)
                       for _, (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(data),
                       2835, 2835, 16, 16)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return head + info + palette + bytes(data)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# The glyphs at the larger sizes.  The program zooms its windows in steps
# (ui/Scale.h) on screens of pixel ratio 1 and 2; a glyph is shown 16 x step x
# ratio pixels large, and each of those sizes gets a picture of its own, so
# that no glyph is ever scaled smoothly and blurred.
#
# Every design pixel becomes a block of whole pixels of the glyph's own
# colours.  Where the size is not a whole multiple of 16, some design columns
# (and rows) are one pixel wider than the others; which ones is chosen for
# each glyph, so that lines drawn equally thick in the design stay equally
# thick, and the shapes keep their proportions (see wider_columns).  A round
# shape does not survive that (its steps stay while its flat sides grow, and
# it turns into a rounded square), so the circle a glyph is drawn on is drawn
# anew at each such size (CIRCLES).
# ---------------------------------------------------------------------------

RATIOS = (1, 2)

# Glyphs drawn on a circle that fills the 16 x 16 square: outline and fill.
CIRCLES = {"help": ("K", "Y")}


def zoom_steps():
    """The zoom steps in percent, read from ui/Scale.h so that the pictures
    follow the program's steps."""
    with open(os.path.join("ui", "Scale.h"), encoding="utf-8") as f:
        m = re.search(r"kZoomSteps\s*=\s*\{([0-9,\s]+)\}", f.read())
    if not m:
        raise SystemExit("ui/Scale.h: kZoomSteps not found")
    return [int(s) for s in m.group(1).split(",")]


def glyph_sizes():
    sizes = set()
    for step in zoom_steps():
        for ratio in RATIOS:
            if 16 * step * ratio % 100:
                raise SystemExit("zoom step %d %% is no whole number of pixels" % step)
            sizes.add(16 * step * ratio // 100)
    return sorted(sizes)


def runs(lines):
    """The runs of one colour along each line: (colour, first, length,
    inner), inner when the run is not background touching the edge."""
    out = []
    for line in lines:
        x = 0
        while x < 16:
            end = x
            while end < 16 and line[end] == line[x]:
                end += 1
            inner = line[x] != BG or (x > 0 and end < 16)
            out.append((line[x], x, end - x, inner))
            x = end
    return out


def ink_pieces(lines):
    """The stretches of ink along each line, whatever their colours, from
    one gap to the next: (first, length)."""
    out = []
    for line in lines:
        x = 0
        while x < 16:
            if line[x] == BG:
                x += 1
                continue
            end = x
            while end < 16 and line[end] != BG:
                end += 1
            out.append((x, end - x))
            x = end
    return out


def mask(first, length):
    return ((1 << length) - 1) << first


@functools.lru_cache(maxsize=None)
def wider_columns(lines, extra):
    """Which `extra` of the 16 design columns are drawn one pixel wider than
    the others, given the glyph's rows (its columns for the rows).

    Of all choices this takes the one that costs least:
      - lines of the same design thickness (runs of one colour along a row)
        drawn at different thicknesses: an outline one pixel thick on the
        left and two on the right looks careless;
      - lines one design pixel thick drawn otherwise than most columns are
        wide: where most columns stay narrow, thin lines stay thin and the
        areas they enclose take the extra pixels;
      - the deviation of each run, of each stretch of ink between gaps and
        of the whole shape from its exact scaled length, so that the parts
        of a glyph keep their proportions (a book drawn of thin lines must
        not stay flat while the question mark above it grows) and the shape
        stays in the middle;
      - last, a slight preference for a choice symmetric about the middle,
        which keeps symmetric shapes symmetric where nothing else decides.
    The weights were chosen by looking at all glyphs at every size.  The
    cost does not depend on how wide the narrow columns are, so one choice
    serves every size with the same number left over.  Every choice is
    tried (at most 16 over 8 = 12870), in a fixed order, so the result is
    the same on every run."""
    share = extra / 16
    thin_wider = 1 if extra > 8 else 0
    # Runs alike in all that the cost reads are counted once, with their
    # number: (mask, length, inner, thin) -> how many.
    alike = {}
    for colour, first, length, inner in runs(lines):
        key = (mask(first, length), length, inner, colour != BG and length == 1)
        alike[key] = alike.get(key, 0) + 1
    spans = [key + (n,) for key, n in sorted(alike.items())]
    pieces = {}
    for first, length in ink_pieces(lines):
        key = (mask(first, length), length)
        pieces[key] = pieces.get(key, 0) + 1
    pieces = [key + (n,) for key, n in sorted(pieces.items())]
    # The whole shape, from its first to its last column, weighs as much as
    # all its rows together.
    ink = [x for line in lines for x in range(16) if line[x] != BG]
    shape_length = max(ink) - min(ink) + 1
    shape_mask = mask(min(ink), shape_length)
    best = None
    for chosen in itertools.combinations(range(16), extra):
        wide = 0
        for c in chosen:
            wide |= 1 << c
        counts = {}
        deviation = 0.0
        thin_off = 0
        for m, length, inner, thin, n in spans:
            w = (m & wide).bit_count()
            deviation += n * (w - share * length) ** 2 / length
            if thin and w != thin_wider:
                thin_off += n
            if inner:
                counts[(length, w)] = counts.get((length, w), 0) + n
        per_length = {}
        for (length, w), n in counts.items():
            total, most = per_length.get(length, (0, 0))
            per_length[length] = (total + n, max(most, n))
        uneven = sum((total - most) / length for length, (total, most) in per_length.items())
        for m, length, n in pieces:
            w = (m & wide).bit_count()
            deviation += 3 * n * (w - share * length) ** 2 / length
        w = (shape_mask & wide).bit_count()
        deviation += len(lines) * (w - share * shape_length) ** 2 / shape_length
        mirror = sum(1 for c in chosen if 15 - c not in chosen)
        cost = 4 * uneven + 2 * thin_off + deviation + mirror
        if best is None or cost < best[0] - 1e-9:
            best = (cost, chosen)
    return best[1]


def column_widths(lines, size):
    """The pixel widths of the 16 design columns at `size` pixels."""
    base, extra = divmod(size, 16)
    widths = [base] * 16
    if extra:
        for c in wider_columns(tuple(map(tuple, lines)), extra):
            widths[c] += 1
    return widths


def enlarge(pic, size):
    """The picture at `size` pixels, each design pixel a block of whole
    pixels."""
    widths = column_widths(pic, size)
    heights = column_widths([[pic[y][x] for y in range(16)] for x in range(16)], size)
    out = []
    for y, row in enumerate(pic):
        line = []
        for x, colour in enumerate(row):
            line.extend([colour] * widths[x])
        out.extend(list(line) for _ in range(heights[y]))
    return out


def circle(size, outline, fill, thickness):
    """A disc filling the square of `size` pixels, its rim `thickness`
    pixels thick: the rim is what wearing the disc away from outside, a
    pixel at a time, takes off.  At 16 pixels and thickness 1 this is the
    help glyph's circle, pixel for pixel."""
    centre = size / 2
    inside = {(x, y) for y in range(size) for x in range(size)
              if (x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2 <= centre ** 2}
    core = inside
    for _ in range(thickness):
        core = {(x, y) for (x, y) in core
                if all(n in core for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}
    return [[fill if (x, y) in core else outline if (x, y) in inside else BG
             for x in range(size)] for y in range(size)]


def normal_at(name, pic, size):
    if name not in CIRCLES or size % 16 == 0:
        return enlarge(pic, size)
    outline, fill = (INDEX[c] for c in CIRCLES[name])
    # Lines are as thick as most design pixels are wide (see wider_columns).
    thickness = size // 16 + (1 if size % 16 > 8 else 0)
    out = circle(size, outline, fill, thickness)
    # What is drawn on the circle, enlarged alone, on top of it.
    marks = [[c if c not in (outline, fill) else BG for c in row] for row in pic]
    for y, row in enumerate(enlarge(marks, size)):
        for x, colour in enumerate(row):
            if colour != BG:
                out[y][x] = colour
    return out


def disabled_at(pic, shift):
    """The greyed-out picture drawn at the picture's own size: as disabled()
    draws it, with a highlight `shift` pixels down and right."""
    n = len(pic)
    out = [[BG] * n for _ in range(n)]
    dark = [[c != BG and is_dark(c) for c in row] for row in pic]
    for y in range(n - shift):
        for x in range(n - shift):
            if dark[y][x]:
                out[y + shift][x + shift] = WHITE
    for y in range(n):
        for x in range(n):
            if dark[y][x]:
                out[y][x] = GRAY
    return out


def glyph_at(name, pic, size):
    """Normal and disabled picture at `size` pixels, side by side."""
    big = normal_at(name, pic, size)
    # The highlight of the disabled picture is as thick as the narrower
    # design pixels, so it never outweighs the lines it follows; at whole
    # multiples this is exactly the 16-pixel disabled picture enlarged.
    dis = disabled_at(big, size // 16)
    return [big[y] + dis[y] for y in range(size)]


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_indexed(pixels):
    """PNG with a palette of the colours the picture uses, background fully
    transparent; no time stamps, so the bytes are the same on every run."""
    h = len(pixels)
    w = len(pixels[0])
    used = sorted({c for row in pixels for c in row} - {BG})
    # Entry 0 is the transparent background.
    entries = [BG] + used
    slot = {c: i for i, c in enumerate(entries)}
    depth = 4 if len(entries) <= 16 else 8
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        if depth == 4:
            for x in range(0, w, 2):
                hi = slot[row[x]]
                lo = slot[row[x + 1]] if x + 1 < w else 0
                raw.append((hi << 4) | lo)
        else:
            raw.extend(slot[c] for c in row)
    palette = bytes([0, 0, 0]) + b"".join(bytes(PALETTE[c][1]) for c in used)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, 3, 0, 0, 0))
            + png_chunk(b"PLTE", palette)
            + png_chunk(b"tRNS", b"\x00")
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


def make_glyphs():
    sizes = glyph_sizes()
    for name, rows in GLYPHS.items():
        pic = parse(name, rows)
        dis = disabled(pic)
        both = [pic[y] + dis[y] for y in range(16)]
        write(os.path.join("assets", "glyphs", name + ".bmp"), bmp4(both))
        for size in sizes:
            if size != 16:
                write(os.path.join("assets", "glyphs", str(size), name + ".png"),
                      png_indexed(glyph_at(name, pic, size)))


# ---------------------------------------------------------------------------
# Program picture for the info dialog: "Mathematik" / "Informatik" in bold
# red letters on white, 200x147, 24 bpp; and the same in English,
# "Mathematics" / "Computer Science", shown when the program speaks English.
# ---------------------------------------------------------------------------

def run(args):
    subprocess.run(args, check=True)


def make_program_icon(lines, name):
    out = os.path.join("assets", name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    # Set both lines large and centred, cut to the ink, then scale the block
    # to nearly the full picture (taller than the font's own shape) and pad
    # it with white to 200x147.
    run([CONVERT,
         "-background", "white", "-fill", "red",
         "-font", FONT_BOLD, "-pointsize", "140",
         "-interline-spacing", "90", "-gravity", "center",
         "label:" + "\n".join(lines),
         "-trim", "+repage",
         "-resize", "190x112!",
         "-gravity", "center", "-extent", "200x147",
         "-alpha", "off", "-type", "TrueColor",
         "BMP3:" + out])


# ---------------------------------------------------------------------------
# Desktop icon: white rounded square with red border and bold red "M" "I"
# drawn as plain shapes, so it needs no font to render.
# ---------------------------------------------------------------------------

SVG = """\
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <rect x="6" y="6" width="116" height="116" rx="18" ry="18"
        fill="#ffffff" stroke="#ff0000" stroke-width="8"/>
  <!-- bold "M" -->
  <polygon fill="#ff0000"
           points="22,96 22,32 42,32 51,68 60,32 80,32 80,96 67,96 67,52 57,96 45,96 35,52 35,96"/>
  <!-- bold "I" -->
  <rect x="91" y="32" width="15" height="64" fill="#ff0000"/>
</svg>
"""


def make_svg_icons():
    svg = os.path.join("assets", "icons", "enigma-rivest.svg")
    write(svg, SVG.encode("ascii"))
    for size in (48, 128):
        out = os.path.join("assets", "icons", str(size), "enigma-rivest.png")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        # Render at 4x and scale down for smooth edges; leave out the time
        # stamps ImageMagick would put into the PNG so the bytes stay stable.
        run([CONVERT, "-background", "none", "-density", "288",
             "MSVG:" + svg,
             "-resize", "%dx%d" % (size, size),
             "-strip",
             "-define", "png:exclude-chunks=date,time",
             "PNG32:" + out])


def main():
    if not os.path.exists(".git") or not os.path.isdir("scripts"):
        sys.exit("run this from the repository root")
    make_glyphs()
    make_program_icon(["Mathematik", "Informatik"], "ProgramIcon.bmp")
    make_program_icon(["Mathematics", "Computer Science"], "ProgramIconEn.bmp")
    make_svg_icons()


if __name__ == "__main__":
    main()
