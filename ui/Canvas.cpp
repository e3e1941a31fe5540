#include "Canvas.h"

#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk {

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas(QWidget* owner, QSize size, QColor fill) : owner_(owner), size_(size)
{
    Operation clear{Operation::Fill, QRect(QPoint(0, 0), size), fill};
    Keep(clear);
    Rescale();
}

double TCanvas::CurrentScale() const
{
    // As many pixels as the screen shows: the zoom times the screen's
    // density, so drawings stay sharp on dense screens too.
    return ZoomFactor() * (owner_ ? owner_->devicePixelRatioF() : 1.0);
}

void TCanvas::Rescale()
{
    const double scale = CurrentScale();
    if (scale == scale_)
        return;
    scale_ = scale;
    image_ = QImage(int(std::ceil(size_.width() * scale)), int(std::ceil(size_.height() * scale)),
                    QImage::Format_ARGB32_Premultiplied);
    // A painter on the bitmap works in designed pixels.
    image_.setDevicePixelRatio(scale);
    image_.fill(Qt::white);
    for (const Operation& op : ops_)
        Render(op);
}

void TCanvas::PaintOn(QPainter& painter, QPoint origin)
{
    Rescale();
    painter.drawImage(QRectF(origin, QSizeF(size_) * ZoomFactor()), image_);
}

void TCanvas::Keep(Operation op)
{
    // What a fill covers entirely will never show again: dropped, so the
    // list stays as short as the drawing is (a lamp's cell is filled anew
    // at every key; the signal path is cleared before every key's path).
    if (op.kind == Operation::Fill) {
        const QRect canvas(QPoint(0, 0), size_);
        const QRect covered = op.bounds & canvas;
        ops_.erase(std::remove_if(ops_.begin(), ops_.end(),
                                  [&](const Operation& old) { return covered.contains(old.bounds & canvas); }),
                   ops_.end());
    }
    ops_.push_back(std::move(op));
}

void TCanvas::Render(const Operation& op)
{
    QPainter painter(&image_);
    switch (op.kind) {
    case Operation::Fill:
        painter.fillRect(op.bounds, op.color);
        break;
    case Operation::Line:
        painter.setPen(QPen(op.color, op.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(op.from, op.to);
        break;
    case Operation::Text: {
        painter.fillRect(op.bounds, op.color);
        painter.setFont(op.font);
        painter.setPen(op.textColor);
        painter.drawText(QPoint(op.bounds.left(), op.bounds.top() + QFontMetrics(op.font).ascent()), op.text);
        break;
    }
    }
}

void TCanvas::FillRect(const QRect& rect)
{
    Operation op{Operation::Fill, rect, Brush.Color};
    Render(op);
    Keep(std::move(op));
    owner_->update();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    Operation op{Operation::Line, QRect(penPos_, to).normalized().adjusted(-Pen.Width, -Pen.Width, Pen.Width, Pen.Width),
                 Pen.Color, penPos_, to, Pen.Width};
    Render(op);
    Keep(std::move(op));
    penPos_ = to;
    owner_->update();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const QFont font = PointFont(Font.Name, Font.Size, Font.Bold);
    const QFontMetrics metrics(font);
    Operation op{Operation::Text, QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Brush.Color};
    op.text = text;
    op.font = font;
    op.textColor = Font.Color;
    Render(op);
    Keep(std::move(op));
    owner_->update();
}

QColor TCanvas::Pixel(int x, int y) const
{
    return image_.pixelColor(static_cast<int>(x * scale_), static_cast<int>(y * scale_));
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int TImage::Width() const
{
    return DesignedGeometryOf(this).width();
}

int TImage::Height() const
{
    return DesignedGeometryOf(this).height();
}

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        // The bitmap starts as the background the image showed so far; from
        // then on the image paints every pixel itself, and nothing behind it
        // needs repainting when it changes.
        canvas_ = std::make_unique<TCanvas>(this, QSize(Width(), Height()), palette().color(QPalette::Window));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return canvas_.get();
}

void TImage::ZoomChanged()
{
    if (canvas_)
        canvas_->Rescale();
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    canvas_->PaintOn(painter, QPoint(0, 0));
}

// ---------------------------------------------------------------- TDrawGrid

namespace {

// The draw grid is a picture to screen readers (the lamps), with its name
// and its description, not the window frame a plain frame would pass for.
QAccessibleInterface* DrawGridAccessibleFactory(const QString&, QObject* object)
{
    if (auto* grid = dynamic_cast<TDrawGrid*>(object))
        return new QAccessibleWidget(grid, QAccessible::Graphic);
    return nullptr;
}

} // namespace

TDrawGrid::TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth)
    : QFrame(parent), cols_(colCount), rows_(rowCount), colWidth_(colWidth), rowHeight_(rowHeight),
      lineWidth_(gridLineWidth)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DrawGridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // A stop of the Tab order: the person reaches what it tells screen
    // readers (its description), and sees where the focus is by its frame.
    setFocusPolicy(Qt::TabFocus);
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

void TDrawGrid::ZoomChanged()
{
    canvas_->Rescale();
    update();
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.fillRect(inner, clWindow);
    canvas_->PaintOn(painter, inner.topLeft());
    if (hasFocus()) {
        // The focus frame takes the place of the sunken edge, in the
        // colour of a selection, as wide as the edge at every zoom.
        const int width = std::max(1, frameWidth());
        painter.setPen(QPen(palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal half = width / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
    update();
    QFrame::focusInEvent(event);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
    update();
    QFrame::focusOutEvent(event);
}

} // namespace tk
