#pragma once

// The program's zoom, for the projector and for weak eyes: every window from
// 100 % to 300 %, changed while the program runs.
//
// The windows and their handlers keep working in the designed pixels (96
// dots per inch, 100 %); the toolkit scales what they place and draw. Each
// form notes the designed place, size and font of a control as soon as it
// sees it, before anything has scaled it, and lays its controls out again
// from those at every step; a window or a control made at a zoom takes it
// at once. Canvases keep what was drawn on them and draw it again at the
// new scale; grids, glyphs, the memo's lines and the style's metrics
// (scroll bars, tab bar, indicators) grow with it. Qt's own high-DPI
// scaling of the desktop still applies on top.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QApplication;

namespace tk {

// The steps of Ctrl+Plus and Ctrl+Minus, in percent.
inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int kZoomMin = 100;
inline constexpr int kZoomMax = 300;

int ZoomPercent();
double ZoomFactor();

// Sets the zoom of every window of the program, its dialogs and message
// boxes (a whole number from 100 to 300; between the steps is fine).
void SetZoom(int percent);
// One step up or down from the zoom now.
void ZoomIn();
void ZoomOut();

// Designed pixels at the zoom now. Rectangles scale their edges, so that
// controls that touch at 100 % still touch.
int Scaled(int designed);
double ScaledF(double designed);
QSize Scaled(QSize designed);
QRect Scaled(const QRect& designed);
// The pixel height of the font designed at `designed` pixels: rounded down,
// so that text never grows faster than the room it was given.
int ScaledFontPixels(int designed);

// A control that has more to do than take its place and font when the zoom
// changes (grids, canvases, glyphs).
class Zoomable {
public:
    virtual ~Zoomable() = default;
    virtual void ZoomChanged() = 0;
};

// The application-wide filter of the zoom keys (Ctrl+Plus, Ctrl+=, the
// keypad's plus, Ctrl+Minus, Ctrl+0) and of Ctrl with the mouse wheel, and
// the style whose metrics grow with the zoom. That style wraps the one of
// the name the person chose (Qt's -style option, QT_STYLE_OVERRIDE), or
// Fusion, which looks the same on every desktop, when none is chosen or Qt
// has no style of that name. Call once at start.
void InstallZoom(QApplication& app, const QString& chosenStyle);

} // namespace tk
