#include "Form.h"

#include "Appearance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScreen>

namespace tk {

// ---------------------------------------------------------------- TForm

namespace {

// A form is a window to screen readers (a frame, whose title they read out
// when it comes to the front), not the anonymous pane a plain top-level
// widget would be.
QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

TForm::TForm(Position position, QPoint designedPos) : QWidget(nullptr), position_(position), designedPos_(designedPos)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FormAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace);
    pal.setColor(QPalette::Button, clBtnFace);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(PixelFont(11));
}

void TForm::SetFormVisible(bool visible)
{
    if (visible == isVisible())
        return;
    if (!visible) {
        setVisible(false);
        return;
    }
    // Raised while still hidden, the window appears in front at once instead
    // of behind the others and then jumping forward. (A window not shown yet
    // or closed has no native window to raise; made anew, it appears on top.)
    // Raised after showing, it would also make platforms that cannot raise a
    // window, like the offscreen one of the tests, warn at every show.
    raise();
    setVisible(true);
    // Most window managers activate a window as it appears, but not all do
    // (focus-stealing prevention, or no window manager at all), and the help
    // window hides only when it loses the focus it was given: left inactive,
    // it would stay open over the main window.
    activateWindow();
}

void TForm::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (OnFirstShow)
            OnFirstShow();
        if (position_ == Position::Designed) {
            move(designedPos_);
        } else {
            QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
            if (s)
                move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::showEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // Qt makes the new window active before it tells the old one; no
        // active window at all means the person switched to another program.
        QWidget* now = QApplication::activeWindow();
        if (now && now != this && OnDeactivate)
            OnDeactivate();
    }
    QWidget::changeEvent(event);
}

} // namespace tk
