#pragma once

// Drawing: the canvas with pen, brush and font, the image control that keeps
// what is drawn on it, and the draw grid whose cells are painted directly.

#include "Appearance.h"

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

namespace tk {

// Drawing surface of an image or a draw grid. Every operation paints at once
// into the owner's bitmap, which the owner shows whenever it is repainted, so
// a drawing stays after the window was covered or minimised.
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

private:
    QWidget* owner_;
    QImage image_;
    QPoint penPos_;
};

// An image control with a bitmap of its own size, made when it is first
// drawn on; until then it shows its parent's background.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);
    TCanvas* Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A grid of equal cells that shows only what is painted on its canvas.
class TDrawGrid : public QFrame {
public:
    TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth);
    // The pixel rectangle of a cell in the canvas (the grid's client area).
    QRect CellRect(int col, int row) const;
    TCanvas* Canvas() { return canvas_.get(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int cols_, rows_, colWidth_, rowHeight_, lineWidth_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace tk
