#include "TextAccessible.h"


#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>

namespace tk {

// ---------------------------------------------------------------- SafeTextInterface

QString SafeTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), type, startOffset, endOffset);
}

QString SafeTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                           int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), type, startOffset, endOffset);
}

QString SafeTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                        int* endOffset) const
{
    offset = atCaret(offset);
    const QString content = text(0, characterCount());
    const int n = int(content.size());
    if (offset == -1)
        offset = n;
    // Qt's search steps back to the start of the unit and then on to its
    // end; it never comes back when it starts outside the text: at the end
    // of a text that ends in a word or sentence, and at the start of one
    // that starts between words. There the answer is given here, as the
    // search would give it if it came back: nothing after the end, as there
    // is no character there either, and the run before the first word.
    if ((type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary) && n > 0 &&
        (offset == 0 || offset == n)) {
        QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                     : QTextBoundaryFinder::Sentence,
                                   content);
        finder.setPosition(offset);
        const auto item = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        const bool atItem = finder.boundaryReasons() & item;
        if (offset == n && atItem) {
            *startOffset = *endOffset = -1;
            return {};
        }
        if (offset == 0 && !atItem) {
            while (finder.toNextBoundary() < n && !(finder.boundaryReasons() & item)) {
            }
            *startOffset = 0;
            *endOffset = int(finder.position());
            return content.left(*endOffset);
        }
    }
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}

// ---------------------------------------------------------------- line edit

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
    // As Qt's line edit: whoever listens to these is controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::hidesText() const
{
    return lineEdit()->echoMode() != QLineEdit::Normal;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    // A read-only field offers no editing: a screen reader that asks what
    // it may do with the field learns it cannot change it.
    if (type == QAccessible::EditableTextInterface && !lineEdit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString s;
    if (t == QAccessible::Value) {
        if (lineEdit()->echoMode() == QLineEdit::Normal)
            s = lineEdit()->text();
        else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
            s = QString(lineEdit()->text().size(), QLatin1Char('*'));
    }
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString value = text;
    if (const QValidator* validator = lineEdit()->validator()) {
        int position = 0;
        if (validator->validate(value, position) != QValidator::Acceptable)
            return;
    }
    edit(value);
}

QAccessible::State LineEditAccessible::state() const
{
    // As Qt tells of a line edit: a field of editable text, which may be
    // read-only.
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    if (lineEdit()->isReadOnly())
        s.readOnly = true;
    if (lineEdit()->echoMode() != QLineEdit::Normal)
        s.passwordEdit = true;
    s.selectableText = true;
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + int(lineEdit()->selectedText().size());
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || hidesText())
        return {};
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                             int* endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return SafeTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return SafeTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const
{
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return SafeTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(lineEdit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return {};
    // Qt's line edit measures from the start of its text as if that stood
    // at the widget's left edge, unframed and unscrolled; in a field that
    // has scrolled to show the end of a long number its rectangles lie far
    // outside. Here they are measured from where the text is drawn: the
    // caret's place, laid out as the line edit lays out its text.
    const QLineEdit* e = lineEdit();
    QTextLayout layout(e->displayText(), e->font());
    QTextOption option;
    option.setTextDirection(e->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The caret's rectangle reaches 5 pixels left of the caret. The line
    // edit scrolls to its caret as it paints: between a change and the next
    // paint the rectangles are those of the view before.
    const QRect caret = caretRect();
    const int textLeft = caret.left() + 5 - qRound(line.cursorToX(e->cursorPosition()));
    const QFontMetrics metrics(e->font());
    const QRect r(textLeft + int(line.cursorToX(offset)), caret.top(), metrics.horizontalAdvance(character),
                  metrics.height());
    return QRect(e->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // A line edit scrolls only to keep its caret in sight.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit has one font and one colour: one run without attributes
    // over the whole text. (Qt's own line edit answers an empty run at every
    // offset, and a screen reader that cuts the text by its runs then reads
    // the field's text without its last character: "1709" for 17099.)
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::edit(const QString& text)
{
    // Qt's own line edit lets a screen reader change even a read-only
    // field; the program's computed numbers stay as they were computed.
    if (!lineEdit()->isReadOnly())
        lineEdit()->setText(text);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    edit(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    edit(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace tk
