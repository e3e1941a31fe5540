#pragma once

// What screen readers are told about the program's text fields: the rotor
// page's message fields (TTextField).
//
// They answer as Qt answers for a line edit, with one difference: Qt 6.4's
// search for the word or sentence at an offset never comes back when it
// starts outside the text, at the end of a text that ends in a word or
// sentence and at the start of one that starts between words. A screen
// reader asks exactly there (the word at the caret, and the caret mostly
// stands at the end) when the person moves by words or types a blank, and
// the program would stop answering for good. The fields answer those two
// questions themselves.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace tk {

class TTextField;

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

// A rotor page's message field: a read-only text with the whole text as its
// value.
QAccessibleInterface* NewTextFieldAccessible(TTextField* field);

} // namespace tk
