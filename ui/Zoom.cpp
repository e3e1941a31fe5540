#include "Zoom.h"

#include "Appearance.h"
#include "Commands.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

// The style's own measures (scroll bars, the tab bar, check marks, icon
// sizes, dialog margins) grow with the zoom; frame lines stay as thin as
// they were, as a projector shows them well enough.
class ZoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        // A negative measure means "none" (no drag distance, no fixed
        // size): scaled, it would be another "none", or a wrong one.
        if (base < 0)
            return base;
        switch (metric) {
        case PM_DefaultFrameWidth:
        case PM_SpinBoxFrameWidth:
        case PM_ComboBoxFrameWidth:
        case PM_MenuPanelWidth:
        case PM_MenuBarPanelWidth:
        case PM_ToolBarFrameWidth:
        case PM_DockWidgetFrameWidth:
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
        case PM_TabBarBaseOverlap:
        case PM_TabBarBaseHeight:
        case PM_ButtonDefaultIndicator:
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            return base;
        default:
            return Scaled(base);
        }
    }
};

// Ctrl with the mouse wheel, wherever the mouse is. No action can take
// it, since a wheel is not a key: an event filter on the application sees
// it before any control, so that a read-only text's own font zoom and the
// tab bar's page turning never take it.
class ZoomWheel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                // A wheel sends 120 per notch, a touchpad small amounts that
                // add up to it.
                wheelRest_ += wheel->angleDelta().y();
                while (wheelRest_ >= 120) {
                    wheelRest_ -= 120;
                    ZoomIn();
                }
                while (wheelRest_ <= -120) {
                    wheelRest_ += 120;
                    ZoomOut();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int wheelRest_ = 0;
};

std::vector<ZoomFollower*>& Followers()
{
    static std::vector<ZoomFollower*> followers;
    return followers;
}

} // namespace

void FollowZoom(ZoomFollower* follower)
{
    Followers().push_back(follower);
}

void StopFollowingZoom(ZoomFollower* follower)
{
    auto& followers = Followers();
    followers.erase(std::remove(followers.begin(), followers.end(), follower), followers.end());
}

void SetZoom(int percent)
{
    percent = std::clamp(percent, kZoomMin, kZoomMax);
    if (percent == ZoomPercent())
        return;
    // Every form notes the designed places of the controls it has not seen
    // yet while they are still where the code put them. (A copy: a
    // follower may come or go meanwhile.)
    const std::vector<ZoomFollower*> followers = Followers();
    for (ZoomFollower* follower : followers)
        follower->RecordDesign();
    SetScalePercent(percent);
    // Dialogs and message boxes take the program's font as they open; the
    // style's measures are read again by every control.
    QApplication::setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        QEvent styleChanged(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &styleChanged);
    }
    for (ZoomFollower* follower : Followers())
        follower->ApplyZoom();
}

void ZoomIn()
{
    for (int step : kZoomSteps)
        if (step > ZoomPercent()) {
            SetZoom(step);
            return;
        }
}

void ZoomOut()
{
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < ZoomPercent()) {
            SetZoom(*it);
            return;
        }
}

QList<QAction*> ZoomActions()
{
    // Made once, the first time a window asks; they live as long as the
    // application. Their keys work in every window of the program, also
    // over a read-only text that would zoom its own font with them (Qt's
    // text views do so only with keys that no shortcut took).
    static const QList<QAction*> actions = [] {
        QObject* app = QCoreApplication::instance();
        return QList<QAction*>{
            MakeCommand(app, QStringLiteral("ActionZoomIn"), QCoreApplication::translate("tk", "Vergrößern"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
                         // Plus is Shift and = on US keyboards.
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
                        Qt::ApplicationShortcut, [] { ZoomIn(); }, QKeySequence::ZoomIn),
            MakeCommand(app, QStringLiteral("ActionZoomOut"), QCoreApplication::translate("tk", "Verkleinern"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
                        Qt::ApplicationShortcut, [] { ZoomOut(); }, QKeySequence::ZoomOut),
            MakeCommand(app, QStringLiteral("ActionZoomReset"), QCoreApplication::translate("tk", "Normale Größe"),
                        {QKeySequence(Qt::CTRL | Qt::Key_0)}, Qt::ApplicationShortcut, [] { SetZoom(100); }),
        };
    }();
    return actions;
}

void InstallZoom(QApplication& app, const QString& chosenStyle)
{
    // Qt has made the chosen style already, or warned that it has none of
    // that name; made anew here, it is the zoom's own.
    QStyle* base = chosenStyle.isEmpty() ? nullptr : QStyleFactory::create(chosenStyle);
    if (!base)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(new ZoomStyle(base));
    app.installEventFilter(new ZoomWheel(&app));
}

} // namespace tk
