#!/usr/bin/env python3
"""Draws all artwork of the program and writes it below assets/.

Run from the repository root:

    python3 scripts/make-art.py

Outputs (overwritten on every run, byte-identical each time):

  assets/glyphs/*.bmp             toolbar / speed-button glyphs, 4 bpp, 32x16
                                  (normal picture left, disabled picture right,
                                  olive #808000 = transparent)
  assets/ProgramIcon.bmp          200x147, 24 bpp, "Mathematik / Informatik"
  assets/icons/enigma-rivest.svg  scalable desktop icon
  assets/icons/48/enigma-rivest.png
  assets/icons/128/enigma-rivest.png

The glyphs are written with the standard library only.  The text picture and
the PNG renders of the SVG use ImageMagick from /usr/bin/convert (Debian
package imagemagick) and the Liberation Sans Bold font (fonts-liberation2).
"""

import os
import struct
import subprocess
import sys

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


def make_glyphs():
    for name, rows in GLYPHS.items():
        pic = parse(name, rows)
        dis = disabled(pic)
        both = [pic[y] + dis[y] for y in range(16)]
        write(os.path.join("assets", "glyphs", name + ".bmp"), bmp4(both))


# ---------------------------------------------------------------------------
# Program picture for the info dialog: "Mathematik" / "Informatik" in bold
# red letters on white, 200x147, 24 bpp.
# ---------------------------------------------------------------------------

def run(args):
    subprocess.run(args, check=True)


def make_program_icon():
    out = os.path.join("assets", "ProgramIcon.bmp")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    # Set both lines large and centred, cut to the ink, then scale the block
    # to nearly the full picture (slightly taller than the font's own shape)
    # and pad it with white to 200x147.
    run([CONVERT,
         "-background", "white", "-fill", "red",
         "-font", FONT_BOLD, "-pointsize", "140",
         "-interline-spacing", "90", "-gravity", "center",
         "label:Mathematik\nInformatik",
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
    make_program_icon()
    make_svg_icons()


if __name__ == "__main__":
    main()
