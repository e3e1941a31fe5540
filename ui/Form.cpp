#include "Form.h"

#include "Appearance.h"
#include "Commands.h"
#include "TextAccessible.h"
#include "Zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QChildEvent>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace tk {

// ---------------------------------------------------------------- TForm

namespace {

// A form is a window to screen readers (a frame, whose title they read out
// when it comes to the front), not the anonymous pane a plain top-level
// widget would be.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
    QAccessible::Role role() const override
    {
        return static_cast<const TForm*>(widget())->ToldAsDialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new FormAccessible(form);
    // The pages of a tab control lie on a stack, a layer of the layout that
    // a screen reader would otherwise name ("layered pane") every time the
    // focus goes from the tab bar into a page: a plain filler it passes
    // over in silence.
    if (auto* stack = qobject_cast<QStackedWidget*>(object); stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
        return new QAccessibleWidget(stack, QAccessible::Client);
    return nullptr;
}

// Tells its form when a widget is put on one of the holders it watches.
class ControlWatcher : public QObject {
public:
    ControlWatcher(QObject* parent, std::function<void()> added) : QObject(parent), added_(std::move(added)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            added_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> added_;
};

// A widget without parts of its own, whose children are all the program's.
bool IsPlainPanel(const QWidget* w)
{
    const std::type_info& type = typeid(*w);
    return type == typeid(QWidget) || type == typeid(QFrame) || type == typeid(QGroupBox);
}

bool FitsText(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->wordWrap() && label->pixmap().isNull();
}

} // namespace

TForm::TForm(Position position, QPoint designedPos) : QWidget(nullptr), position_(position), designedPos_(designedPos)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FormAccessibleFactory);
        InstallTextAccessibility();
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace);
    pal.setColor(QPalette::Button, clBtnFace);
    setPalette(pal);
    setAutoFillBackground(true);
    // Built in designed pixels and its designed font, whatever the zoom:
    // what the controls work out from the font as they are made (a label's
    // size for its text, a font made from the inherited one) is then their
    // design, which the form zooms once it sees them.
    setFont(PixelFont(kDesignedFontPixels));
    // The controls lie on a client widget inside a scroll area without a
    // frame: as long as the window is large enough nothing of it shows, and
    // where a zoomed window is larger than the screen its content scrolls.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(false);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    client_ = new QWidget;
    client_->setBackgroundRole(QPalette::Window);
    scroller_->setWidget(client_);
    watcher_ = new ControlWatcher(this, [this] { ScheduleSeeing(); });
    client_->installEventFilter(watcher_);
    // Also a form without controls takes the zoom it was made at.
    ScheduleSeeing();
    FollowZoom(this);
    // The zoom's keys work from every window of the program.
    addActions(ZoomActions());
}

TForm::~TForm()
{
    StopFollowingZoom(this);
}

void TForm::SetClientSize(QSize designed, bool fixed)
{
    designedClient_ = designed;
    fixedSize_ = fixed;
    if (fixed)
        setFixedSize(Scaled(designed));
    else
        resize(Scaled(designed));
    scroller_->setGeometry(rect());
    FitClient();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    scroller_->setGeometry(rect());
    FitClient();
    QWidget::resizeEvent(event);
    FollowWindowState();
}

namespace {
// Set while the zoom changes because a window fills the screen or gives it
// back, not because the person zoomed.
bool g_zoomingToFill = false;
} // namespace

bool TForm::Filling() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

int TForm::ZoomThatFills(QSize room) const
{
    int best = kZoomSteps.front();
    for (int step : kZoomSteps) {
        const QSize at(int(std::lround(designedClient_.width() * step / 100.0)),
                       int(std::lround(designedClient_.height() * step / 100.0)));
        if (at.width() <= room.width() && at.height() <= room.height())
            best = step;
    }
    return best;
}

void TForm::FollowWindowState()
{
    if (!zoomsToFill_ || fillScheduled_)
        return;
    // After the window manager has done with the change: it sends the new
    // state and the new size one after the other, in either order.
    fillScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fillScheduled_ = false;
            const auto zoomTo = [](int percent) {
                g_zoomingToFill = true;
                SetZoom(percent);
                g_zoomingToFill = false;
            };
            if (Filling() && isVisible()) {
                if (!filled_) {
                    filled_ = true;
                    zoomBeforeFill_ = ZoomPercent();
                    personZoomed_ = false;
                }
                if (!personZoomed_)
                    zoomTo(ZoomThatFills(size()));
                filledSize_ = size();
            } else if (filled_ && !Filling()) {
                // The new state comes before the window manager has given
                // the window its place and size from before: zoomed now,
                // it would be placed where the maximised window stood.
                if (size() == filledSize_)
                    return;
                filled_ = false;
                if (!personZoomed_)
                    zoomTo(zoomBeforeFill_);
                else
                    ApplyZoom(); // the size of the zoom chosen
            }
        },
        Qt::QueuedConnection);
}

bool TForm::FitsScreen() const
{
    const QSize want = Scaled(designedClient_);
    const QSize room = RoomOnScreen();
    return want.width() <= room.width() && want.height() <= room.height();
}

void TForm::FitClient()
{
    const QSize want = Scaled(designedClient_);
    QSize room = scroller_->maximumViewportSize();
    if (fillsWhenTooLarge_ && !FitsScreen()) {
        client_->resize(room);
        if (OnClientResize)
            OnClientResize();
        return;
    }
    // A scroll bar for one direction takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    const bool wide = want.width() > room.width();
    const bool tall = want.height() > room.height();
    if (wide)
        room.rheight() -= bar;
    if (tall)
        room.rwidth() -= bar;
    client_->resize(want.expandedTo(room));
    if (OnClientResize)
        OnClientResize();
    if (keptInView_ && (wide || tall))
        ScrollKeptIntoView();
}

void TForm::ScrollKeptIntoView()
{
    // Once the scroll area has laid out its scroll bars, which take room
    // from the view only after the client's new size has reached it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (keptInView_)
                scroller_->ensureWidgetVisible(keptInView_, 0, 0);
        },
        Qt::QueuedConnection);
}

void TForm::ScheduleSeeing()
{
    if (seeingScheduled_)
        return;
    seeingScheduled_ = true;
    // Once the code that makes the control has placed it, named it and
    // given it its font, so that what is noted is the whole design.
    QMetaObject::invokeMethod(this, [this] { SeeControls(); }, Qt::QueuedConnection);
}

void TForm::setVisible(bool visible)
{
    if (visible)
        SeeControls();
    QWidget::setVisible(visible);
}

void TForm::SeeControls()
{
    seeingScheduled_ = false;
    const std::size_t seen = NoteNewControls();
    if (zoomApplied_ != ZoomPercent()) {
        // A form made at a zoom: all of it, its font too.
        ApplyZoom();
        return;
    }
    if (ZoomPercent() == 100)
        return;
    // Controls added to a form that is zoomed already.
    for (std::size_t i = seen; i < design_.size(); ++i)
        ApplyDesign(design_[i]);
}

void TForm::RecordDesign()
{
    NoteNewControls();
}

std::size_t TForm::NoteNewControls()
{
    // Controls that are gone are forgotten; a new one may take the place in
    // memory of one that went.
    design_.erase(std::remove_if(design_.begin(), design_.end(), [](const Design& d) { return !d.control; }),
                  design_.end());
    const std::size_t seen = design_.size();
    std::unordered_set<const QWidget*> known;
    for (const Design& d : design_)
        known.insert(d.control);
    NoteControlsOn(client_, known);
    return seen;
}

void TForm::NoteControlsOn(QWidget* holder, std::unordered_set<const QWidget*>& known)
{
    holder->installEventFilter(watcher_);
    for (QObject* child : holder->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Menus and tooltips are windows of their own, not placed here.
        if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (known.insert(w).second)
            design_.push_back({w, w->geometry(), w->testAttribute(Qt::WA_SetFont), w->font()});
        if (IsPlainPanel(w)) {
            NoteControlsOn(w, known);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // A page added later lands on the tab control's own stack.
            if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
                stack->installEventFilter(watcher_);
            for (int i = 0; i < tabs->count(); ++i)
                NoteControlsOn(tabs->widget(i), known);
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            stack->installEventFilter(watcher_);
            for (int i = 0; i < stack->count(); ++i)
                NoteControlsOn(stack->widget(i), known);
        }
    }
}

QRect TForm::DesignedGeometry(const QWidget* control) const
{
    for (const Design& d : design_)
        if (d.control == control)
            return d.geometry;
    return control->geometry();
}

void TForm::ApplyDesign(const Design& d) const
{
    QWidget* w = d.control;
    if (!w)
        return;
    if (d.ownFont) {
        QFont font = d.font;
        if (font.pixelSize() > 0)
            font.setPixelSize(ScaledFontPixels(font.pixelSize()));
        else
            font.setPointSizeF(d.font.pointSizeF() * ZoomFactor());
        w->setFont(font);
    }
    QRect g = Scaled(d.geometry);
    // Text does not grow exactly with the zoom (hinting): a one-line label
    // keeps at least the room its text needs.
    if (FitsText(w))
        g.setSize(g.size().expandedTo(w->sizeHint()));
    w->setGeometry(g);
    if (auto* zoomable = dynamic_cast<Zoomable*>(w))
        zoomable->ZoomChanged();
}

void TForm::ApplyZoom()
{
    RecordDesign();
    zoomApplied_ = ZoomPercent();
    setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    for (const Design& d : design_)
        ApplyDesign(d);
    if (Filling()) {
        // The window manager keeps the size: the content fills or scrolls.
        if (filled_ && !g_zoomingToFill)
            personZoomed_ = true;
        FitClient();
        return;
    }
    // The designed client size times the zoom, as far as the screen allows;
    // a size the person set by hand is replaced. A window too low for the
    // screen scrolls up and down: it is made wider by the scroll bar, as far
    // as the screen allows, so that the bar takes no room from the width and
    // no second bar appears.
    const QSize want = Scaled(designedClient_);
    const QSize room = RoomOnScreen();
    QSize size = want.boundedTo(room);
    if (!fillsWhenTooLarge_ && want.height() > room.height() && want.width() <= room.width())
        size.setWidth(std::min(room.width(),
                               want.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_)));
    if (fixedSize_)
        setFixedSize(size);
    else
        resize(size);
    KeepOnScreen();
}

QAction* CloseWithEscape(TForm* form)
{
    return MakeCommand(form, QStringLiteral("ActionClose"), QCoreApplication::translate("tk", "Schließen"),
                       {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut, [form] { form->close(); });
}

QRect DesignedGeometryOf(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<const TForm*>(w))
            return form->DesignedGeometry(control);
    return control->geometry();
}

void TForm::TieToOwner()
{
    if (!owner_)
        return;
    // Both need native windows for the tie; making them early costs
    // nothing that showing would not cost anyway.
    winId();
    owner_->winId();
    QWindow* mine = windowHandle();
    QWindow* theirs = owner_->windowHandle();
    if (mine && theirs && mine->transientParent() != theirs)
        mine->setTransientParent(theirs);
}

void TForm::SetFormVisible(bool visible)
{
    if (!visible) {
        if (isVisible())
            setVisible(false);
        return;
    }
    if (isVisible()) {
        // Already open, perhaps covered: no second window, but this one to
        // the front, with the focus.
        raise();
        activateWindow();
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
    // Qt sends the show event before the window is mapped: tied now, the
    // window manager knows the owner from the start.
    TieToOwner();
    if (QWindow* w = windowHandle(); w && !watchingWindow_) {
        watchingWindow_ = true;
        w->installEventFilter(this);
    }
    const bool first = !placed_;
    if (!placed_) {
        placed_ = true;
        if (OnFirstShow)
            OnFirstShow();
        // Placed with the frame of the last window shown; placed again once
        // the window manager has told this window's own.
        PlaceInitially();
        firstPlacement_ = true;
    }
    QWidget::showEvent(event);
    // Only a shown scroll area knows how far it scrolls.
    if (keptInView_)
        ScrollKeptIntoView();
    // A zoomed window may not fit at its first place. Shown again, a window
    // comes back where it was, wherever the person left it.
    if (first) {
        KeepOnScreen();
        checkFrame_ = true;
    }
}

void TForm::changeEvent(QEvent* event)
{
    // Qt's styles frame the focused control only once a key has moved the
    // focus, and Qt forgets that again when a window is shown or activated;
    // a person who works by keys needs to see the focus from the first
    // moment, before any Tab.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = focusWidget())
            focused->update();
    }
    if (event->type() == QEvent::WindowStateChange)
        FollowWindowState();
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
