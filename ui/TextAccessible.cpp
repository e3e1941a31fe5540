#include "TextAccessible.h"


#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>

namespace tk {

// ---------------------------------------------------------------- words

std::pair<int, int> WordAround(const QString& text, int offset)
{
    const int n = int(text.size());
    if (offset < 0 || offset > n || n == 0)
        return {-1, -1};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    const auto startsWord = [&finder] { return bool(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem); };
    finder.setPosition(offset);
    int start = -1;
    if (finder.isAtBoundary() && startsWord()) {
        start = offset;
    } else {
        while (finder.toPreviousBoundary() != -1)
            if (startsWord()) {
                start = int(finder.position());
                break;
            }
    }
    finder.setPosition(offset);
    int next = n;
    while (finder.toNextBoundary() != -1)
        if (startsWord()) {
            next = int(finder.position());
            break;
        }
    // Before the first word: the blanks or signs up to it.
    return {start == -1 ? 0 : start, next};
}

// ---------------------------------------------------------------- SafeTextInterface

QString SafeTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const
{
    offset = atCaret(offset);
    if (type == QAccessible::WordBoundary) {
        // The word before the one at the offset (at the end: the last).
        const QString content = text(0, characterCount());
        const int n = int(content.size());
        if (offset == -1)
            offset = n;
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > n || n == 0)
            return {};
        const int start = offset == n ? n : WordAround(content, offset).first;
        if (start <= 0)
            return {};
        const auto [s, e] = WordAround(content, start - 1);
        *startOffset = s;
        *endOffset = e;
        return content.mid(s, e - s);
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
}

QString SafeTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                           int* endOffset) const
{
    offset = atCaret(offset);
    if (type == QAccessible::WordBoundary) {
        // The word after the one at the offset.
        const QString content = text(0, characterCount());
        const int n = int(content.size());
        if (offset == -1)
            offset = n;
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset >= n)
            return {};
        const int end = WordAround(content, offset).second;
        if (end >= n)
            return {};
        const auto [s, e] = WordAround(content, end);
        *startOffset = s;
        *endOffset = e;
        return content.mid(s, e - s);
    }
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
}

QString SafeTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                        int* endOffset) const
{
    offset = atCaret(offset);
    const QString content = text(0, characterCount());
    const int n = int(content.size());
    if (offset == -1)
        offset = n;
    if (type == QAccessible::WordBoundary && n > 0 && offset >= 0 && offset < n) {
        const auto [start, end] = WordAround(content, offset);
        *startOffset = start;
        *endOffset = end;
        return content.mid(start, end - start);
    }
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

// ---------------------------------------------------------------- multi-line texts

namespace tk {

namespace {

// A help text or memo (QPlainTextEdit or QTextEdit, which share these
// calls but no base class that has them).
template <class E>
class TextEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextEditAccessible(E* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor c = edit()->textCursor();
        if (selectionIndex == 0 && c.hasSelection()) {
            *startOffset = c.selectionStart();
            *endOffset = c.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        c.clearSelection();
        edit()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        c.setPosition(clamped(startOffset));
        c.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c = edit()->textCursor();
        c.setPosition(clamped(position));
        edit()->setTextCursor(c);
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (endOffset < 0)
            endOffset = characterCount();
        QTextCursor c(edit()->document());
        c.setPosition(clamped(startOffset));
        c.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        return c.selectedText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    }
    int characterCount() const override { return std::max(0, edit()->document()->characterCount() - 1); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        const auto [start, end] = boundaries(at(offset), type);
        Q_UNUSED(end);
        if (start <= 0)
            return {};
        const auto before = boundaries(start - 1, type);
        *startOffset = before.first;
        *endOffset = before.second;
        return text(before.first, before.second);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        const auto [start, end] = boundaries(at(offset), type);
        Q_UNUSED(start);
        if (end < 0 || end >= characterCount())
            return {};
        const auto after = boundaries(end, type);
        *startOffset = after.first;
        *endOffset = after.second;
        return text(after.first, after.second);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        const auto [start, end] = boundaries(at(offset), type);
        *startOffset = start;
        *endOffset = end;
        return start < 0 ? QString() : text(start, end);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor c(edit()->document());
        c.setPosition(offset);
        const QRect caret = edit()->cursorRect(c);
        const QString character = text(offset, offset + 1);
        const int width = QFontMetrics(c.charFormat().font()).horizontalAdvance(character);
        const QPoint topLeft = edit()->viewport()->mapToGlobal(caret.topLeft());
        return QRect(topLeft, QSize(std::max(1, width), caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        if (!edit()->viewport()->rect().contains(local))
            return -1;
        return edit()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        // The view scrolls to show the start, without moving the caret.
        QTextCursor c(edit()->document());
        c.setPosition(clamped(startIndex));
        const QRect r = edit()->cursorRect(c);
        QScrollBar* bar = edit()->verticalScrollBar();
        if (r.top() < 0)
            bar->setValue(bar->value() + r.top());
        else if (r.bottom() > edit()->viewport()->height())
            bar->setValue(bar->value() + r.bottom() - edit()->viewport()->height());
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run without attributes: the text has one font and one colour.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    E* edit() const { return static_cast<E*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // Screen readers ask for the text at the caret as offset -2, and for the
    // end as -1.
    int at(int offset) const
    {
        if (offset == -2)
            return cursorPosition();
        return offset == -1 ? characterCount() : offset;
    }

    // The unit at an offset as Qt's text edits take it: lines as wrapped on
    // screen, paragraphs as the document's blocks, sentences inside a block;
    // words as screen readers take them (WordAround). At the end there is
    // no unit: (n, n). Outside the text (-1, -1).
    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType type) const
    {
        const int n = characterCount();
        if (offset < 0 || offset > n)
            return {-1, -1};
        if (offset == n)
            return {n, n};
        QTextCursor c(edit()->document());
        c.setPosition(offset);
        switch (type) {
        case QAccessible::CharBoundary:
            return {offset, offset + 1};
        case QAccessible::WordBoundary:
            return WordAround(text(0, n), offset);
        case QAccessible::SentenceBoundary: {
            c.movePosition(QTextCursor::StartOfBlock);
            const int blockStart = c.position();
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            const int blockEnd = c.position();
            const QString block = c.selectedText();
            QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, block);
            finder.setPosition(offset - blockStart);
            int from = offset - blockStart;
            if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                from = std::max(0, int(finder.toPreviousBoundary()));
            finder.setPosition(offset - blockStart);
            const int to = int(finder.toNextBoundary());
            return {blockStart + from, to == -1 ? blockEnd : blockStart + to};
        }
        case QAccessible::LineBoundary: {
            c.movePosition(QTextCursor::StartOfLine);
            const int start = c.position();
            c.movePosition(QTextCursor::EndOfLine);
            return {start, c.position()};
        }
        case QAccessible::ParagraphBoundary: {
            c.movePosition(QTextCursor::StartOfBlock);
            const int start = c.position();
            c.movePosition(QTextCursor::EndOfBlock);
            return {start, c.position()};
        }
        case QAccessible::NoBoundary:
            return {0, n};
        }
        return {-1, -1};
    }
};

// A plain Qt line edit (the input dialog's), told like the program's own.
class PlainLineEditAccessible : public LineEditAccessible {
public:
    using LineEditAccessible::LineEditAccessible;

protected:
    QRect caretRect() const override
    {
        // The caret's rectangle as the line edit draws it, which it gives
        // to input methods.
        return widget()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
};

QAccessibleInterface* TextAccessibleFactory(const QString&, QObject* object)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return new TextEditAccessible<QPlainTextEdit>(plain);
    // A text browser has links, which only Qt's own interface tells of.
    if (auto* rich = qobject_cast<QTextEdit*>(object); rich && !qobject_cast<QTextBrowser*>(object))
        return new TextEditAccessible<QTextEdit>(rich);
    // The program's own line edits have theirs (MakeEdit); the ones Qt's
    // dialogs are made of get the same answers.
    if (auto* line = qobject_cast<QLineEdit*>(object); line && qobject_cast<QDialog*>(line->window()))
        return new PlainLineEditAccessible(line);
    return nullptr;
}

QAccessible::UpdateHandler g_passOn = nullptr;

// Passes every event on to the screen readers but a text selection in a
// field that is not shown: Qt's input dialog selects its offered value just
// before it appears, Orca read that selection out before the dialog's title,
// and then again as the field took the focus.
void TellScreenReaders(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TextSelectionChanged) {
        auto* w = qobject_cast<QWidget*>(event->object());
        if (w && !w->isVisible())
            return;
    }
    if (g_passOn) {
        g_passOn(event);
        return;
    }
    // Qt's own way to the screen readers is taken when no handler is
    // installed: this one steps aside for the moment.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellScreenReaders);
}

} // namespace

QAccessibleInterface* NewTextEditAccessible(QWidget* edit)
{
    return TextAccessibleFactory(QString(), edit);
}

void InstallTextAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(TextAccessibleFactory);
        g_passOn = QAccessible::installUpdateHandler(TellScreenReaders);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tk
