#pragma once

// A read-only single-line field for texts that grow a letter at a time to any
// length: the rotor page's message fields.
//
// It reads like a read-only line edit: a stop of the Tab key, with a caret
// when focused, placed by a click and moved by the arrow keys (a whole
// character at a time, however many code units it takes), Home and End;
// Shift, a mouse drag, a double click (the word) and Ctrl+A select; Ctrl+C
// and the context menu copy the selection; the view scrolls to keep the
// caret in sight. Unlike a line edit it never lays out its whole text: it
// remembers which character the view starts with and lays out only the few
// dozen that fit, so a key press costs the same at a hundred thousand
// letters as at ten.
//
// Screen readers read it through Qt's text interface (text, caret,
// selection, text by character, word and line, character rectangles) and
// are told of every insertion, removal, caret move and selection change.
// Only the program changes its text.

#include <QString>
#include <QWidget>

#include <functional>

class QTextLayout;

namespace tk {

class TTextField : public QWidget {
public:
    explicit TTextField(QWidget* parent);

    const QString& text() const { return text_; }
    // A new text is shown from its start, the caret before its first letter:
    // a message is read from the start.
    void setText(const QString& text);
    // Appends a letter and moves the caret behind it, so the field shows the
    // end of its text; a selection is given up.
    void append(QChar c) { append(QString(c)); }
    // Appends letters as if they came one at a time, told to screen readers
    // as one insertion.
    void append(const QString& letters);
    void clear() { setText(QString()); }

    int cursorPosition() const { return caret_; }
    // A position inside a character puts the caret before that character.
    void setCursorPosition(int position);
    bool hasSelectedText() const { return caret_ != anchor_; }
    int selectionStart() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }
    QString selectedText() const { return text_.mid(selectionStart(), selectionEnd() - selectionStart()); }
    // Selects from start to end; the caret stands at end. An end inside a
    // character takes the whole character in.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, int(text_.size())); }
    void deselect() { setSelection(caret_, caret_); }
    // Copies the selection to the clipboard; without one, nothing.
    void copy() const;

    // The index of the first character the view shows (perhaps in part).
    int firstVisible() const { return scrollChar_; }
    // Where a character's cell lies in the widget, or an empty rectangle
    // when it is not in view; position == text().size() is the place after
    // the last letter.
    QRect characterRect(int position) const;
    // The caret's rectangle in the widget; empty when it is out of view.
    QRect cursorRect() const;
    // The caret position nearest to x (in the widget); past the field's
    // edges, the character just beyond what is in view.
    int positionAt(int x) const;

    // Called just before the context menu opens, so that the actions added
    // to the field can enable themselves for its text.
    std::function<void()> OnContextPopup;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    QSize sizeHint() const override;

private:
    // The rectangle inside the frame that shows text.
    QRect textArea() const;
    // How many characters from the view's first are laid out: more than can
    // ever fit, since no glyph is narrower than two pixels.
    int windowLength(int from) const;
    // Lays out the characters [from, from + count) in the field's font.
    void layOut(QTextLayout& layout, int from, int count) const;
    // The x (in the widget) of the caret place `position`, or nothing when
    // it lies beyond the laid-out window.
    bool placeX(int position, qreal& x) const;

    // The caret's width: the style's text cursor, which grows with the zoom.
    int caretWidth() const;
    // Where the caret goes from `position` one character on or back.
    int nextCaretPlace(int position) const;
    int previousCaretPlace(int position) const;
    // `position` clamped to the text, or, inside a character, that
    // character's start (or with `after` its end).
    int caretPlaceAt(int position, bool after) const;

    // Moves the caret; with keepAnchor the selection grows or shrinks.
    void moveCaret(int position, bool keepAnchor);
    // Scrolls the view so the caret is in sight, with as little movement as
    // a line edit makes; the text's end never stands left of the right edge
    // when there is more text to show.
    void ensureCaretVisible();
    // Puts the view's right edge just after `position`.
    void alignRightAt(int position);
    // The word around position: a run of letters and digits, or else the
    // single character there.
    void wordAt(int position, int& start, int& end) const;
    // Reports caret and selection changes to screen readers and the X11
    // selection buffer.
    void announceCaret(int oldCaret, int oldAnchor);
    void publishSelection() const;

    QString text_;
    int caret_ = 0;
    int anchor_ = 0;
    // The view: it starts scrollPx_ pixels into character scrollChar_.
    int scrollChar_ = 0;
    qreal scrollPx_ = 0;
    bool dragging_ = false;
};

} // namespace tk
