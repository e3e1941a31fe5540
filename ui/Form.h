#pragma once

// The top-level window of the program's three windows. How it is placed on
// the screen is in FormPlacement.cpp.

#include "Zoom.h"

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <unordered_set>
#include <vector>

class QAction;
class QScrollArea;

namespace tk {

// A top-level window placed in pixels. It takes its initial place only the
// first time it is shown; shown again it comes back where it was hidden.
// SetFormVisible(true) shows the window in front of the others and makes it
// the active window; on a window that is already visible it opens no second
// one, but brings this one to the front, so a window covered by another is
// never lost.
//
// A window with an owner (SetOwner) stays above its owner, as a dialog does:
// the window manager is told it belongs to it (which X window managers heed
// for windows of the dialog kind).
//
// Its controls are placed on Client(), in designed pixels. At a zoom the
// form lays them out again, scaled, and takes its designed client size
// times the zoom, as far as the screen allows; where the screen is too
// small, Client() scrolls inside the window.
//
// The form notes a control's designed place, size and font as soon as it
// sees the control: at the next turn of the event loop after the control
// was made, or earlier when the window is shown or the zoom changes, and
// always before anything has scaled it. A control seen while the zoom is
// not 100 % takes its zoomed place and font at once, and so does a whole
// form made then, which is built in designed pixels and its designed font.
// (A control added to a form that is zoomed already inherits the zoomed
// font: code that adds one gives it its place, and a font of its own if
// any, in designed pixels rather than working them out from that font.)
// A control counts as the program's when it was put on something the
// program places by pixels: the client, a page of a tab control or of a
// stack, or a plain panel (QWidget, QFrame or QGroupBox) that is one of
// its controls. Whatever other widgets hold is theirs (Qt's parts of a
// control: a scroll area's view, a tab control's bar and stack), laid out
// by them; so are the pages, and a widget named qt_... anywhere.
class TForm : public QWidget, public ZoomFollower {
public:
    enum class Position { Designed, ScreenCenter };
    TForm(Position position, QPoint designedPos = {});
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void SetFormVisible(bool visible);
    // The window this one belongs to and stays above.
    void SetOwner(TForm* owner) { owner_ = owner; }
    TForm* Owner() const { return owner_; }
    // The area inside the window's frame, as designed at 100 %; with fixed,
    // the person cannot resize the window (a dialog border).
    void SetClientSize(QSize designed, bool fixed = false);
    QSize DesignedClientSize() const { return designedClient_; }
    // What the controls are placed on.
    QWidget* Client() const { return client_; }

    // Runs once, just before the window is first shown: work that only a
    // shown window needs waits here rather than slowing the program's start.
    std::function<void()> OnFirstShow;
    // Called when another window of this program takes the focus from this
    // one; switching to another program does not call it.
    std::function<void()> OnDeactivate;
    // Called when the client area changed its size (the window was resized
    // or zoomed), for controls that span it.
    std::function<void()> OnClientResize;

    // Whether the window at its designed size times the zoom, frame and
    // all, fits the screen's available area.
    bool FitsScreen() const;
    // Where the window does not fit the screen, its client takes the room
    // the window has instead of scrolling, and OnClientResize lays the
    // controls out to fill it (the help window's text).
    void SetFillsWhenTooLarge(bool fills) { fillsWhenTooLarge_ = fills; }
    // A control that is scrolled into view whenever the window is shown or
    // changes its size, where the content does not fit (a close button).
    void SetKeptInView(QWidget* control) { keptInView_ = control; }
    // Maximised or full screen, the window takes the largest zoom step at
    // which its designed client fits it (for every window of the program,
    // as any zoom); restored, it gives back the zoom it had before, unless
    // the person chose a zoom while it was maximised: that one stays.
    void SetZoomsToFill(bool zooms) { zoomsToFill_ = zooms; }
    // The largest zoom step at which the designed client fits `room`; the
    // smallest step when none does.
    int ZoomThatFills(QSize room) const;

    // Told to screen readers as a dialog rather than a frame: a screen
    // reader reads a dialog's description when it comes to the front.
    bool ToldAsDialog = false;

    // Notes the designed place, size and font of every control the form has
    // not seen yet; the zoom calls it before it changes.
    void RecordDesign() override;
    // Lays the window out again at the zoom now.
    void ApplyZoom() override;
    // The control's designed place; its place now for a control the form
    // has not seen yet (still where the code put it) or does not lay out.
    QRect DesignedGeometry(const QWidget* control) const;

    // Shown, the window has its controls zoomed from its first frame on.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Design {
        QPointer<QWidget> control;
        QRect geometry;
        bool ownFont;
        QFont font;
    };
    // Notes the controls not seen yet and gives them the zoom now.
    void SeeControls();
    // Has SeeControls run at the next turn of the event loop, once however
    // many controls are made before it.
    void ScheduleSeeing();
    // Notes the controls not seen yet; returns where they begin in design_.
    std::size_t NoteNewControls();
    // Notes the program's controls on a holder, and on the holders among
    // them, that are not in design_ yet.
    void NoteControlsOn(QWidget* holder, std::unordered_set<const QWidget*>& known);
    // Gives a control its designed place and font times the zoom now.
    void ApplyDesign(const Design& design) const;
    // Sizes the client to at least the designed size and the room the
    // window gives it.
    void FitClient();
    void ScrollKeptIntoView();
    // Where the window stands (FormPlacement.cpp).
    // Shrinks the window to the screen's room and moves its frame up and
    // left, then down and right, as far as needed to lie in the screen's
    // available area with its title bar.
    void KeepOnScreen();
    // The window manager's frame round this window: as it reports it once
    // the window is shown, else the frame of the last window shown.
    QMargins FrameMargins() const;
    QRect AvailableArea() const;
    // Places the window by its frame's top-left corner.
    void MoveFrameTo(QPoint framePos);
    // The first place: the designed one, or the middle of the screen.
    void PlaceInitially();
    // The largest client area whose frame fits the available area.
    QSize RoomOnScreen() const;
    // Tells the window manager, through the native windows, that this
    // window belongs to its owner.
    void TieToOwner();
    // Maximised or full screen, the zoom that fills; restored, the zoom of
    // before (SetZoomsToFill).
    void FollowWindowState();
    bool Filling() const;

    QPointer<TForm> owner_;
    Position position_;
    QPoint designedPos_;
    bool placed_ = false;
    bool watchingWindow_ = false;
    bool checkFrame_ = false;
    bool firstPlacement_ = false;
    QPoint placedAt_; // where the first placing put the client
    QScrollArea* scroller_;
    QWidget* client_;
    QSize designedClient_;
    bool fixedSize_ = false;
    bool fillsWhenTooLarge_ = false;
    QPointer<QWidget> keptInView_;
    std::vector<Design> design_;
    QObject* watcher_ = nullptr; // sees a control put on a holder
    bool seeingScheduled_ = false;
    int zoomApplied_ = 100; // the zoom the controls and the font are at
    bool zoomsToFill_ = false;
    bool filled_ = false;      // maximised or full screen, and zoomed to fill
    int zoomBeforeFill_ = 100; // the zoom to give back when restored
    bool personZoomed_ = false; // the person chose a zoom while maximised
    bool fillScheduled_ = false;
    QSize filledSize_; // the window's size while it filled the screen
};

// Escape closes (hides) the window, as it closes a dialog: the form's
// command "Schließen".
QAction* CloseWithEscape(TForm* form);

// A control's designed place: what its form recorded, or its place now for
// a control its form has not seen yet or does not lay out.
QRect DesignedGeometryOf(const QWidget* control);

} // namespace tk
