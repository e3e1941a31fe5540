#pragma once

// The speed buttons' glyphs at every zoom: each drawn picture brought to the
// size of the zoom now by whole pixels, never smoothly, so that every pixel
// stays one of the glyph's colours or transparent.

#include <QIcon>
#include <QString>

#include <array>

namespace tk {

// The pixel sizes a glyph is drawn at (scripts/make-art.py): 16 times each
// zoom step on screens of pixel ratio 1 and 2. The 16-pixel picture is the
// glyph's bitmap; each other size is a PNG of its own beside it, named for
// the size: ":/glyphs/info.bmp" has ":/glyphs/20/info.png" and so on.
inline constexpr std::array<int, 11> kGlyphSizes = {16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96};

// The icon of a glyph (its 16-pixel bitmap's resource path), normal and
// disabled, at whatever size Qt asks it for: the zoom's size times the
// screen's pixel ratio, each picture made the first time it is asked for
// (so the pictures for pixel ratio 2 are decoded only for such a screen). At
// each size the picture drawn for it; between the steps the nearest one
// made, brought to the size by whole pixels. Never scaled smoothly, so
// every pixel is one of the glyph's colours or transparent.
QIcon ZoomedIcon(const QString& glyphPath);

} // namespace tk
