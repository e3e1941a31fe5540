#pragma once

// The small controls the windows are made of: speed buttons with a glyph,
// hint and Tag, edit fields, labels and close buttons, each named for
// screen readers where it is made. The rotor page's message fields are in
// TextField.h.

#include "Appearance.h"
#include "Zoom.h"

#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>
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
// with pictures of its own for the larger sizes, see ZoomedIcon), a hint
// shown as tooltip and an integer Tag. It is reached by Tab, not by a
// click, so a mouse click leaves the focus where the person had it; Space
// and Enter press it as a click does.
class TSpeedButton : public QToolButton, public Zoomable {
public:
    explicit TSpeedButton(QWidget* parent);
    int Tag = 0;
    void SetGlyph(const QString& resourcePath);
    // The hint is the button's tooltip and its name for screen readers.
    void SetHint(const QString& hint);
    // The key that works the button, told in the tooltip after the hint
    // ("Hinweise (F1)"); the name for screen readers stays the hint, and
    // their description is the key alone ("F1").
    void SetKeyHint(const QKeySequence& key);
    // The glyph at the zoom now (ZoomedIcon).
    void ZoomChanged() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateToolTip();
    QString glyph_; // the 16-pixel picture's resource path
    QString hint_;
    QKeySequence key_;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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

// The pixel sizes a glyph is drawn at (scripts/make-art.py): 16 times each
// zoom step on screens of pixel ratio 1 and 2. The 16-pixel picture is the
// glyph's bitmap; each other size is a PNG of its own beside it, named for
// the size: ":/glyphs/info.bmp" has ":/glyphs/20/info.png" and so on.
inline constexpr std::array<int, 11> kGlyphSizes = {16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96};

// The icon of a glyph (its 16-pixel bitmap's resource path), normal and
// disabled, at whatever size Qt asks it for: the zoom's size times the
// screen's pixel ratio, each picture made the first time it is asked for
// (so the pictures for pixel ratio 2 are decoded only for such a screen). At
// each size the picture drawn for it; between the steps the nearest one
// made, brought to the size by whole pixels. Never scaled smoothly, so
// every pixel is one of the glyph's colours or transparent.
QIcon ZoomedIcon(const QString& glyphPath);

} // namespace tk
