// Where a form stands on the screen: its first place, by the window
// manager's frame, and back inside the screen's available area when it
// grows or was left off it. Qt places a window by its inside; the program's
// places are designed for the frame's top-left corner, and a frame is known
// only once the window manager has taken the window on.

#include "Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tk {

namespace {

// The frame the window manager put round the last window it showed: the
// best guess for a window not yet shown, whose own frame is not known yet.
QMargins g_lastFrame;

} // namespace

QMargins TForm::FrameMargins() const
{
    if (QWindow* w = windowHandle(); w && isVisible()) {
        const QMargins frame = w->frameMargins();
        if (!frame.isNull())
            g_lastFrame = frame;
        return frame;
    }
    return g_lastFrame;
}

QRect TForm::AvailableArea() const
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QSize TForm::RoomOnScreen() const
{
    const QRect area = AvailableArea();
    if (area.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = FrameMargins();
    return area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

void TForm::KeepOnScreen()
{
    const QRect area = AvailableArea();
    if (area.isEmpty())
        return;
    // No larger than the screen's room, frame included ...
    const QSize room = RoomOnScreen();
    if (size().width() > room.width() || size().height() > room.height()) {
        if (fixedSize_)
            setFixedSize(size().boundedTo(room));
        else
            resize(size().boundedTo(room));
    }
    // ... and the frame inside the available area, its title bar first:
    // moved only as far as needed, so a window that fits keeps its place.
    const QRect frame = geometry().marginsAdded(FrameMargins());
    QPoint p = frame.topLeft();
    if (frame.right() > area.right())
        p.setX(area.right() + 1 - frame.width());
    if (frame.bottom() > area.bottom())
        p.setY(area.bottom() + 1 - frame.height());
    p.setX(std::max(area.left(), p.x()));
    p.setY(std::max(area.top(), p.y()));
    if (p != frame.topLeft())
        MoveFrameTo(p);
}

void TForm::MoveFrameTo(QPoint framePos)
{
    // The client's place worked out from the frame we know: Qt's own
    // move() uses a frame it learns of only later, and a window moved with
    // it right after showing would lose its title bar off the screen.
    const QMargins frame = FrameMargins();
    setGeometry(QRect(framePos + QPoint(frame.left(), frame.top()), size()));
}

void TForm::PlaceInitially()
{
    // The frame's top-left corner at the designed place, or the frame in
    // the middle of the screen.
    if (position_ == Position::Designed) {
        MoveFrameTo(designedPos_);
    } else if (const QRect area = AvailableArea(); !area.isEmpty()) {
        const QSize frame = size().grownBy(FrameMargins());
        MoveFrameTo(area.center() + QPoint(1, 1) - QPoint(frame.width() / 2, frame.height() / 2));
    }
    placedAt_ = geometry().topLeft();
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager's frame is known only once it has taken the
    // window on: the first exposure after showing corrects the place made
    // with a guessed frame.
    if (watched == windowHandle() && event->type() == QEvent::Expose && checkFrame_ && windowHandle()->isExposed()) {
        checkFrame_ = false;
        // Unless the window was moved meanwhile: then it stays where it was
        // put.
        if (firstPlacement_ && geometry().topLeft() == placedAt_)
            PlaceInitially();
        firstPlacement_ = false;
        KeepOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tk
