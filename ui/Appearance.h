#pragma once

// What the windows look like wherever they are: the colours they name, the
// shipped font and the program's own pictures.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace tk {

// The colours the windows name.
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clWindow{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clGray{0x80, 0x80, 0x80};

// The windows were designed for "MS Sans Serif", which is not on free
// desktops; the program ships Liberation Sans, whose metrics are nearly the
// same, and uses it everywhere.
// The character height of the windows' font as they were designed, in
// pixels at 100 %; the zoom scales it (ScaledFontPixels).
inline constexpr int kDesignedFontPixels = 11;
// Loads the shipped fonts into the application; call once at start.
void LoadShippedFonts();
// A font of the program's family with the given character height in pixels.
QFont PixelFont(int pixelHeight, bool bold = false);
// A font named and sized in points as a canvas is told (96 dots per inch).
QFont PointFont(const QString& name, int points, bool bold);

// Reads one of the program's own pictures. The format is named, so Qt reads it
// with its built-in reader and does not load and probe every image plugin on
// the machine, which costs several milliseconds at start.
QImage LoadPicture(const QString& resourcePath);

} // namespace tk
