#pragma once

// Drawing: the canvas with pen, brush and font, the image control that keeps
// what is drawn on it, and the draw grid whose cells are painted directly.

#include "Appearance.h"
#include "Scale.h"

#include <QFrame>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

namespace tk {

// Drawing surface of an image or a draw grid, in designed pixels. Every
// operation paints at once into the owner's bitmap, which the owner shows
// whenever it is repainted, so a drawing stays after the window was covered
// or minimised. The bitmap has as many pixels as the screen shows at the
// zoom now; the canvas keeps what was drawn since it was last covered by a
// fill and draws it again when the zoom or the screen's pixel density
// changes, so that the drawing stays crisp.
class TCanvas {
public:
    struct TFont {
        QString Name = QStringLiteral("MS Sans Serif");
        int Size = 8; // points
        bool Bold = false;
        QColor Color = clBlack;
    };
    struct TBrush {
        QColor Color = clWhite;
    };
    struct TPen {
        QColor Color = clBlack;
        int Width = 1;
    };

    TCanvas(QWidget* owner, QSize size, QColor fill);

    TFont Font;
    TBrush Brush;
    TPen Pen;

    void FillRect(const QRect& rect);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y) and moves the pen there.
    void LineTo(int x, int y);
    // Writes text with its top-left corner at (x, y) on the brush colour.
    void TextOut(int x, int y, const QString& text);

    // What the canvas holds at (x, y) in pixels at 96 dpi; for tests.
    QColor Pixel(int x, int y) const;
    const QImage& Bitmap() const { return image_; }
    QSize Size() const { return size_; }
    // Draws everything again when the zoom or the owner's pixel density has
    // changed since the bitmap was made.
    void Rescale();
    // Shows the bitmap with its top-left corner at origin (in the owner).
    void PaintOn(QPainter& painter, QPoint origin);
    // How many drawing operations the canvas keeps to draw again.
    std::size_t KeptOperations() const { return ops_.size(); }

private:
    struct Operation {
        enum Kind { Fill, Line, Text } kind;
        QRect bounds;
        QColor color;
        QPoint from{};
        QPoint to{};
        int width = 0;
        QString text{};
        QFont font{};
        QColor textColor{};
    };
    // Keeps an operation to draw again, after dropping those it covers.
    void Keep(Operation op);
    void Render(const Operation& op);
    double CurrentScale() const;

    QWidget* owner_;
    QSize size_;
    double scale_ = 0;
    QImage image_;
    QPoint penPos_;
    std::vector<Operation> ops_;
};

// An image control with a bitmap of its own size, made when it is first
// drawn on; until then it shows its parent's background.
class TImage : public QWidget, public Zoomable {
public:
    explicit TImage(QWidget* parent);
    TCanvas* Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    // The image's designed size, in which its canvas is drawn on.
    int Width() const;
    int Height() const;
    void ZoomChanged() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A grid of equal cells that shows only what is painted on its canvas.
class TDrawGrid : public QFrame, public Zoomable {
public:
    TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth);
    // The pixel rectangle of a cell in the canvas (the grid's client area).
    QRect CellRect(int col, int row) const;
    TCanvas* Canvas() { return canvas_.get(); }
    void ZoomChanged() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int cols_, rows_, colWidth_, rowHeight_, lineWidth_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace tk
