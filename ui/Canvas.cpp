#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace tk {

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas(QWidget* owner, QSize size, QColor fill) : owner_(owner)
{
    // The bitmap has as many pixels as the screen shows, so drawings stay
    // sharp at a device pixel ratio of 2.
    const qreal dpr = owner ? owner->devicePixelRatioF() : 1.0;
    image_ = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(fill);
}

void TCanvas::FillRect(const QRect& rect)
{
    QPainter painter(&image_);
    painter.fillRect(rect, Brush.Color);
    painter.end();
    owner_->update();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    QPainter painter(&image_);
    painter.setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(penPos_, QPoint(x, y));
    painter.end();
    penPos_ = QPoint(x, y);
    owner_->update();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const QFont font = PointFont(Font.Name, Font.Size, Font.Bold);
    const QFontMetrics metrics(font);
    QPainter painter(&image_);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Brush.Color);
    painter.setFont(font);
    painter.setPen(Font.Color);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    owner_->update();
}

QColor TCanvas::Pixel(int x, int y) const
{
    const qreal dpr = image_.devicePixelRatio();
    return image_.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        // The bitmap starts as the background the image showed so far; from
        // then on the image paints every pixel itself, and nothing behind it
        // needs repainting when it changes.
        canvas_ = std::make_unique<TCanvas>(this, size(), palette().color(QPalette::Window));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return canvas_.get();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_->Bitmap());
}

// ---------------------------------------------------------------- TDrawGrid

TDrawGrid::TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth)
    : QFrame(parent), cols_(colCount), rows_(rowCount), colWidth_(colWidth), rowHeight_(rowHeight),
      lineWidth_(gridLineWidth)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
    const QSize cells(cols_ * (colWidth_ + lineWidth_), rows_ * (rowHeight_ + lineWidth_));
    canvas_ = std::make_unique<TCanvas>(this, cells, clWindow);
    // Grid lines right of and below every cell; the cells stay white until
    // something is painted on them.
    canvas_->Brush.Color = clGray;
    for (int c = 0; c < cols_; ++c)
        canvas_->FillRect(QRect(c * (colWidth_ + lineWidth_) + colWidth_, 0, lineWidth_, cells.height()));
    for (int r = 0; r < rows_; ++r)
        canvas_->FillRect(QRect(0, r * (rowHeight_ + lineWidth_) + rowHeight_, cells.width(), lineWidth_));
    canvas_->Brush.Color = clWhite;
}

QRect TDrawGrid::CellRect(int col, int row) const
{
    return QRect(col * (colWidth_ + lineWidth_), row * (rowHeight_ + lineWidth_), colWidth_, rowHeight_);
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.fillRect(inner, clWindow);
    painter.drawImage(inner.topLeft(), canvas_->Bitmap());
}

} // namespace tk
