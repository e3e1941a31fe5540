#include "TextAccessible.h"

#include "TextField.h"

#include <QTextBoundaryFinder>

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

// ---------------------------------------------------------------- message field

namespace {

class TextFieldAccessible : public QAccessibleWidget, public SafeTextInterface {
public:
    explicit TextFieldAccessible(TTextField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { field()->setSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        const int n = characterCount();
        startOffset = std::clamp(startOffset, 0, n);
        endOffset = endOffset < 0 ? n : std::clamp(endOffset, startOffset, n);
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->characterRect(offset);
        if (r.isEmpty())
            return {};
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = field()->mapFromGlobal(point);
        if (!field()->rect().contains(local) || characterCount() == 0)
            return -1;
        // The character under the point, not the caret place nearest to it.
        int p = field()->positionAt(local.x());
        if (p > 0 && !field()->characterRect(p).contains(QPoint(local.x(), field()->characterRect(p).center().y())))
            --p;
        return std::min(p, characterCount() - 1);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls only to keep its caret in sight.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run without attributes: the field has one font and one colour.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TTextField* field() const { return static_cast<TTextField*>(widget()); }
};

} // namespace

QAccessibleInterface* NewTextFieldAccessible(TTextField* field)
{
    return new TextFieldAccessible(field);
}

} // namespace tk
