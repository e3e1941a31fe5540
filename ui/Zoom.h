#pragma once

// The program's zoom, for the projector and for weak eyes: every window from
// 100 % to 300 %, changed while the program runs.
//
// The windows and their handlers keep working in the designed pixels (96
// dots per inch, 100 %); the toolkit scales what they place and draw
// (Scale.h). Each form notes the designed place, size and font of a control
// as soon as it sees it, before anything has scaled it, and lays its
// controls out again from those at every step; a window or a control made
// at a zoom takes it at once. Canvases keep what was drawn on them and draw
// it again at the new scale; grids, glyphs, the memo's lines and the
// style's metrics (scroll bars, tab bar, indicators) grow with it. Qt's own
// high-DPI scaling of the desktop still applies on top.
//
// The zoom knows the windows only as its followers: each form follows it
// from its making to its end.

#include "Scale.h"

#include <QList>
#include <QString>

class QAction;
class QApplication;

namespace tk {

// Sets the zoom of every window of the program, its dialogs and message
// boxes (a whole number from 100 to 300; between the steps is fine).
void SetZoom(int percent);
// One step up or down from the zoom now.
void ZoomIn();
void ZoomOut();

// What follows the zoom: a window that lays its controls out again.
class ZoomFollower {
public:
    // Before the zoom changes: note the designs not noted yet, while the
    // controls are still where the code put them.
    virtual void RecordDesign() = 0;
    // After it changed: lay everything out again at the zoom now.
    virtual void ApplyZoom() = 0;

protected:
    ~ZoomFollower() = default;
};
void FollowZoom(ZoomFollower* follower);
void StopFollowingZoom(ZoomFollower* follower);

// The zoom's three commands: larger (Ctrl+Plus, Ctrl+=, the keypad's plus,
// and the desktop's key for it), smaller (Ctrl+Minus, the keypad's minus)
// and back to 100 % (Ctrl+0). They work from every window of the program:
// every form carries them, and so does every dialog the program opens.
QList<QAction*> ZoomActions();

// The style whose metrics grow with the zoom, and the filter of Ctrl with
// the mouse wheel. That style wraps the one of the name the person chose
// (Qt's -style option, QT_STYLE_OVERRIDE), or Fusion, which looks the same
// on every desktop, when none is chosen or Qt has no style of that name.
// Call once at start.
void InstallZoom(QApplication& app, const QString& chosenStyle);

} // namespace tk
