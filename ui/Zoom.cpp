#include "Zoom.h"

#include "Appearance.h"
#include "Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

int g_percent = 100;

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

// Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel, wherever the focus
// or the mouse is: seen here before any control, so that a read-only text's
// own font zoom and the tab bar's wheel never take them.
class ZoomKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int step = KeyStep(*key);
            if (step == kNoStep)
                break;
            // The override is only accepted, so that no shortcut takes the
            // key; the press itself zooms.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            Apply(step);
            return true;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier))
                break;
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
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kNoStep = 2;

    // +1 for larger, -1 for smaller, 0 for 100 %.
    static int KeyStep(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::ControlModifier)
            return kNoStep;
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return +1;
        case Qt::Key_Minus:
            return -1;
        case Qt::Key_0:
            return 0;
        default:
            return kNoStep;
        }
    }

    static void Apply(int step)
    {
        if (step > 0)
            ZoomIn();
        else if (step < 0)
            ZoomOut();
        else
            SetZoom(100);
    }

    int wheelRest_ = 0;
};

} // namespace

int ZoomPercent()
{
    return g_percent;
}

double ZoomFactor()
{
    return g_percent / 100.0;
}

int Scaled(int designed)
{
    return int(std::lround(designed * ZoomFactor()));
}

double ScaledF(double designed)
{
    return designed * ZoomFactor();
}

QSize Scaled(QSize designed)
{
    return {Scaled(designed.width()), Scaled(designed.height())};
}

QRect Scaled(const QRect& designed)
{
    const int left = Scaled(designed.left());
    const int top = Scaled(designed.top());
    return QRect(left, top, Scaled(designed.left() + designed.width()) - left,
                 Scaled(designed.top() + designed.height()) - top);
}

int ScaledFontPixels(int designed)
{
    return std::max(designed, int(std::floor(designed * ZoomFactor() + 1e-9)));
}

void SetZoom(int percent)
{
    percent = std::clamp(percent, kZoomMin, kZoomMax);
    if (percent == g_percent)
        return;
    // Every form notes the designed places of the controls it has not seen
    // yet while they are still where the code put them.
    for (TForm* form : TForm::Forms())
        form->RecordDesign();
    g_percent = percent;
    // Dialogs and message boxes take the program's font as they open; the
    // style's measures are read again by every control.
    QApplication::setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        QEvent styleChanged(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &styleChanged);
    }
    for (TForm* form : TForm::Forms())
        form->ApplyZoom();
}

void ZoomIn()
{
    for (int step : kZoomSteps)
        if (step > g_percent) {
            SetZoom(step);
            return;
        }
}

void ZoomOut()
{
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < g_percent) {
            SetZoom(*it);
            return;
        }
}

void InstallZoom(QApplication& app, const QString& chosenStyle)
{
    // Qt has made the chosen style already, or warned that it has none of
    // that name; made anew here, it is the zoom's own.
    QStyle* base = chosenStyle.isEmpty() ? nullptr : QStyleFactory::create(chosenStyle);
    if (!base)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(new ZoomStyle(base));
    app.installEventFilter(new ZoomKeys(&app));
}

} // namespace tk
