#pragma once

// The small controls the windows are made of: speed buttons with a glyph,
// hint and Tag, edit fields, labels and close buttons, each named for
// screen readers where it is made. The rotor page's message fields are in
// TextField.h.

#include "Appearance.h"
#include "Glyphs.h"
#include "Scale.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QToolButton>

class QAction;
class QKeyEvent;
#include <QWidget>

#include <array>
#include <vector>

namespace tk {

// Gives a widget its object name and the accessible name a screen reader
// reads out, and returns it, so that controls are named where they are made.
template <class W>
W* Named(W* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A button with an optional glyph (a 32 x 16 bitmap: normal picture left,
// disabled picture right, the colour of its bottom-left pixel transparent,
// with pictures of its own for the larger sizes, see ZoomedIcon), the
// command it triggers and an integer Tag. It is reached by Tab, not by a
// click, so a mouse click leaves the focus where the person had it; Space
// and Enter press it as a click does.
class TKeyRows;
class TSpeedButton : public QToolButton, public Zoomable {
public:
    explicit TSpeedButton(QWidget* parent);
    int Tag = 0;
    void SetGlyph(const QString& resourcePath);
    // Ties the button to its command: a click triggers the action, and the
    // button takes the action's text as its hint, its tool tip (which names
    // the key) and its enabled state, now and whenever the action changes.
    // Not QToolButton::setDefaultAction, which would also put the action's
    // icon and tool tip over the glyph drawn for the zoom at every change.
    void SetAction(QAction* action);
    QAction* Action() const { return action_; }
    // The glyph at the zoom now (ZoomedIcon).
    void ZoomChanged() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TKeyRows;
    void FollowAction();
    QString glyph_; // the 16-pixel picture's resource path
    QPointer<QAction> action_;
    TKeyRows* rows_ = nullptr; // the rows the button stands in, if any
};

// Keys that stand in rows, like the on-screen keyboard, as one stop of the
// Tab order: only the key last gone to takes the focus by Tab, and the arrow
// keys move between the keys. Left and Right go along the row and wrap
// round at its ends; Up and Down go to the key of the row above or below
// that stands nearest, and stop at the first and last row.
class TKeyRows : public QObject {
public:
    TKeyRows(QObject* parent, std::vector<std::vector<TSpeedButton*>> rows);
    // The key that Tab comes to.
    TSpeedButton* Current() const { return current_; }
    // Moves the focus from `key` by an arrow key; returns whether the event
    // was one (the keys' own key handling asks).
    bool Move(TSpeedButton* key, const QKeyEvent& event);

private:
    void MakeCurrent(TSpeedButton* key);
    std::vector<std::vector<TSpeedButton*>> rows_;
    TSpeedButton* current_ = nullptr;
};

// A single-line edit field. A read-only one is a stop of the Tab order too,
// and shows its caret while it has the focus, so its text can be read and
// selected by keys. Screen readers read it as Qt's line edit, without the
// questions Qt never answers (TextAccessible.h).
QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry, bool readOnly);
// Qt's line edit selects its text when Tab comes to it and drops the
// selection when the focus leaves, and tells screen readers of each as it
// happens: before the focus arrives, so the text is heard before the
// field's name, and as the focus goes, so "unselected" is heard of a field
// the person is leaving. Done quietly, the screen reader reads the field as
// it finds it with the focus: name, text, "selected". With quietUntilShown
// also whatever happens to the field until it is shown (a dialog selects
// its field's text as it opens).
void QuietSelectionOnFocus(QLineEdit* edit, bool quietUntilShown = false);
// A label at (x, y) that fits its text.
QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& caption);

// Makes Enter press a push button that has the focus, as Space does; Qt's
// buttons do that on their own only in dialogs.
void PressWithEnter(QPushButton* button);

// A push button captioned "&Schließen"; SetCloseIcon gives it the desktop
// theme's close icon (or the style's, where the theme has none), drawn by
// the theme at the size of the zoom now, at every zoom step anew. Finding
// that icon reads image files, so the windows do it when they are first
// shown, not at the program's start.
QPushButton* MakeCloseButton(QWidget* parent, const QString& objectName, const QRect& geometry);
void SetCloseIcon(QPushButton* button);

} // namespace tk
