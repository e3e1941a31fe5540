#pragma once

// The arithmetic of the zoom: the zoom now and designed pixels at it. A leaf
// that every piece which places or draws by designed pixels reads, without
// knowing who changes the zoom (Zoom.h) or who follows it (the forms).

#include <QRect>
#include <QSize>

#include <array>

namespace tk {

// The steps of the zoom keys, in percent.
inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int kZoomMin = 100;
inline constexpr int kZoomMax = 300;

int ZoomPercent();
double ZoomFactor();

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

// Only the zoom itself (SetZoom in Zoom.h) sets the percentage the
// arithmetic works with, after its followers have noted their designs.
void SetScalePercent(int percent);

} // namespace tk
