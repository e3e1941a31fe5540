#pragma once

// What screen readers are told about the program's text fields: the part
// that the rotor page's message fields (TTextField, whose own interface is
// in TextField.cpp) and the single-line edit fields (MakeEdit in
// Controls.h) share, and the edit fields' interface.
//
// Both answer as Qt answers for a line edit, with two differences. The word
// at an offset runs from the start of its word to the start of the next
// one, the blanks between them included, as screen readers take a word
// (AT-SPI's "word start" boundary, which Qt's bridge hands on as Qt's word
// boundary): Orca, asked to read the word the caret has just passed by
// Ctrl+Right, takes the text from where the word before the caret starts,
// if the caret stands at its end; Qt's words end before the blank, and the
// first word of a text, passed that way, was never heard. And Qt 6.4's
// search for the word or sentence at an offset never comes back when it
// starts outside the text, at the end of a text that ends in a word or
// sentence and at the start of one that starts between words. A screen
// reader asks exactly there (the word at the caret, and the caret mostly
// stands at the end) when the person moves by words or types a blank, and
// the program would stop answering for good. The fields answer those two
// questions themselves.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <utility>

class QLineEdit;

namespace tk {

// Qt's own answers to the text before, at and after an offset by
// character, word, sentence, line and paragraph, the caret (-2) put in for
// them, but never the search that does not come back.
class SafeTextInterface : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;

protected:
    // Screen readers ask for the text at the caret as offset -2.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// The word at an offset of a text as screen readers take it: from the start
// of the word at or before the offset to the start of the next word (or the
// text's end); before the first word, the run up to it. Offsets outside the
// text give (-1, -1).
std::pair<int, int> WordAround(const QString& text, int offset);

// The text interface of the program's multi-line texts (the help text, the
// memo): Qt's answers for a text edit, lines as they are wrapped on screen,
// with words as WordAround takes them, and the text's attributes as one run
// (Qt's runs, cut at every change of format, made Orca read a selection one
// character short, as in a line edit).
QAccessibleInterface* NewTextEditAccessible(QWidget* edit);

// Every line edit of the program, the plain ones of Qt's dialogs too (the
// start-position dialog's), and
// every multi-line text answer screen readers through the interfaces here;
// and a selection made in a field that is not shown yet (a dialog selects
// its offered value before it appears) is not told, so the value is heard
// once, as the field comes into view with the focus. Call before the first
// window is made; calling again does nothing.
void InstallTextAccessibility();

// A line edit as Qt presents one: editable text, read-only or not, its text
// as its value, the text interface and, while it may be edited, the
// interface that edits it. Two answers differ from Qt's on purpose: a
// character's rectangle is where the field draws the character (Qt's leaves
// out the frame and the scrolling), and a read-only field takes no text
// from a screen reader (Qt's does).
class LineEditAccessible : public QAccessibleWidget,
                           public SafeTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // Text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editable text interface.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    // The caret's rectangle in the widget as the line edit draws it
    // (QLineEdit::cursorRect(), which only the line edit itself may ask for).
    virtual QRect caretRect() const = 0;

private:
    QLineEdit* lineEdit() const;
    // A password field tells no text.
    bool hidesText() const;
    // Sets the edited text, unless the field is read-only.
    void edit(const QString& text);
};

} // namespace tk
