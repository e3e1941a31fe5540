#pragma once

// The small controls the windows are made of: speed buttons with a glyph,
// hint and Tag, edit fields, labels and close buttons, each named for
// screen readers where it is made. The rotor page's message fields are in
// TextField.h.

#include "Appearance.h"
#include "Zoom.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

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

// A button that never takes the focus, with an optional glyph (a 32 x 16
// bitmap: normal picture left, disabled picture right, the colour of its
// bottom-left pixel transparent), a hint shown as tooltip and an integer Tag.
class TSpeedButton : public QToolButton, public Zoomable {
public:
    explicit TSpeedButton(QWidget* parent);
    int Tag = 0;
    void SetGlyph(const QString& resourcePath);
    void SetHint(const QString& hint);
    // The glyph at the zoom now: pixel-doubled at whole multiples, as on a
    // screen of twice the density, and smooth in between.
    void ZoomChanged() override;

private:
    QImage glyph_; // normal and disabled picture side by side, transparent
};

// A single-line edit field that takes no keyboard focus when read-only.
QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry, bool readOnly);
// A label at (x, y) that fits its text.
QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& caption);

// A push button captioned "&Schließen"; SetCloseIcon gives it the desktop
// theme's close icon. Finding that icon reads image files, so the windows
// do it when they are first shown, not at the program's start.
QPushButton* MakeCloseButton(QWidget* parent, const QString& objectName, const QRect& geometry);
void SetCloseIcon(QPushButton* button);

// An icon of a designed 16 x 16 picture at the zoom now, for ordinary and
// for dense screens: pixel-doubled where the scale is a whole number, as at
// a device pixel ratio of 2, so the picture stays crisp; smooth in between.
QIcon ZoomedIcon(const QImage& normal, const QImage& disabled = {});

} // namespace tk
