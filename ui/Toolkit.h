#pragma once

// A thin layer on Qt Widgets that gives the windows the few controls and
// drawing operations they are written against: forms placed in pixels,
// speed buttons with a two-state glyph, a hint and an integer Tag, string and
// draw grids, images that keep what is drawn on them, canvases with pen,
// brush and font, and the two modal dialogs. Geometry is given in pixels at
// 96 dots per inch; Qt's device-independent pixels scale it on dense screens.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QUrl>
#include <QString>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include "TextField.h"

#include <functional>
#include <memory>

namespace tk {

// The colours the windows name.
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clWindow{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clGray{0x80, 0x80, 0x80};

// The windows were designed for "MS Sans Serif", which is not on free
// desktops; the program ships Liberation Sans, whose metrics are nearly the
// same, and uses it everywhere.
// Loads the shipped fonts into the application; call once at start.
void LoadShippedFonts();
// A font of the program's family with the given character height in pixels.
QFont PixelFont(int pixelHeight, bool bold = false);
// A font named and sized in points as a canvas is told (96 dots per inch).
QFont PointFont(const QString& name, int points, bool bold);

// Reads one of the program's own pictures. The format is named, so Qt reads it
// with its built-in reader and does not load and probe every image plugin on
// the machine, which costs several milliseconds at start.
QImage LoadPicture(const QString& resourcePath);

// Gives a widget its object name and the accessible name a screen reader
// reads out, and returns it, so that controls are named where they are made.
template <class W>
W* Named(W* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// Drawing surface of an image or a draw grid. Every operation paints at once
// into the owner's bitmap, which the owner shows whenever it is repainted, so
// a drawing stays after the window was covered or minimised.
class TCanvas {
public:
    struct TFont {
        QString Name = QStringLiteral("MS Sans Serif");
        int Size = 8; // points
        bool Bold = false;
        QColor Color = clBlack;
    };
    struct TBrush {
        QColor Color = clWhite;
    };
    struct TPen {
        QColor Color = clBlack;
        int Width = 1;
    };

    TCanvas(QWidget* owner, QSize size, QColor fill);

    TFont Font;
    TBrush Brush;
    TPen Pen;

    void FillRect(const QRect& rect);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y) and moves the pen there.
    void LineTo(int x, int y);
    // Writes text with its top-left corner at (x, y) on the brush colour.
    void TextOut(int x, int y, const QString& text);

    // What the canvas holds at (x, y) in pixels at 96 dpi; for tests.
    QColor Pixel(int x, int y) const;
    const QImage& Bitmap() const { return image_; }

private:
    QWidget* owner_;
    QImage image_;
    QPoint penPos_;
};

// An image control with a bitmap of its own size, made when it is first
// drawn on; until then it shows its parent's background.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);
    TCanvas* Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A grid of equal cells that shows only what is painted on its canvas.
class TDrawGrid : public QFrame {
public:
    TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth);
    // The pixel rectangle of a cell in the canvas (the grid's client area).
    QRect CellRect(int col, int row) const;
    TCanvas* Canvas() { return canvas_.get(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int cols_, rows_, colWidth_, rowHeight_, lineWidth_;
    std::unique_ptr<TCanvas> canvas_;
};

class StringGridModel;

// A read-only grid of texts with one fixed (header-style) first column. A
// view on a small model of its own, painted by a plain delegate: the rotor
// tables repaint at every key press, and this keeps that cheap.
class TStringGrid : public QTableView {
public:
    TStringGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }

private:
    StringGridModel* model_;
    int rowHeight_, lineWidth_;
};

// A button that never takes the focus, with an optional glyph (a 32 x 16
// bitmap: normal picture left, disabled picture right, the colour of its
// bottom-left pixel transparent), a hint shown as tooltip and an integer Tag.
class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* parent);
    int Tag = 0;
    void SetGlyph(const QString& resourcePath);
    void SetHint(const QString& hint);
};

// A top-level window placed in pixels. It takes its initial place only the
// first time it is shown; shown again it comes back where it was hidden.
// SetVisible(true) on a hidden window shows it in front of the others and
// makes it the active window; on a visible window it changes nothing: it
// neither opens a second window nor brings this one to the front or
// activates it.
class TForm : public QWidget {
public:
    enum class Position { Designed, ScreenCenter };
    TForm(Position position, QPoint designedPos = {});
    void SetVisible(bool visible);
    // Runs once, just before the window is first shown: work that only a
    // shown window needs waits here rather than slowing the program's start.
    std::function<void()> OnFirstShow;
    // Called when another window of this program takes the focus from this
    // one; switching to another program does not call it.
    std::function<void()> OnDeactivate;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Position position_;
    QPoint designedPos_;
    bool placed_ = false;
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

// Hands a web or mail address to the desktop, which opens it in the browser
// or the mail program; no shell is involved. Tests replace the opener.
using UrlOpener = std::function<void(const QString& target, const QUrl& url)>;
void SetUrlOpener(UrlOpener opener);
void OpenTarget(const QString& target);

// Modal dialogs. Tests can install a responder that answers instead of a
// person; the responder sees what a person would see.
enum class TMsgDlgType { Information, Error };

struct DialogResponder {
    // Answers an input dialog: returns true for OK and sets value.
    std::function<bool(const QString& caption, const QString& prompt, QString& value)> InputQuery;
    // Sees a message box before it would be closed with OK.
    std::function<void(const QString& title, const QString& text)> MessageDlg;
};
void SetDialogResponder(DialogResponder* responder);

// The standard titles of the two message boxes.
QString MessageTitle(TMsgDlgType type);

// Asks for a text in a modal dialog with the buttons "OK" and "Abbrechen",
// the value preselected. Returns false when the person cancels.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// A modal message box with one "OK" button.
void MessageDlg(const QString& text, TMsgDlgType type);

} // namespace tk
