#include "Memo.h"

#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tk {

TMemo::TMemo(QWidget* parent, int lineHeight, int margin) : QTextEdit(parent), lineHeight_(lineHeight), margin_(margin)
{
    setReadOnly(true);
    // Read by keys too: a caret that the arrow keys move, selection with
    // Shift; Tab still leaves the memo, since it cannot be edited.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(margin);
}

void TMemo::SetLines(const QString& text)
{
    ShowLines(text);
    // A new text is read from its start: the caret is put there, so that a
    // screen reader that comes in by Tab reads the first line, and Down the
    // second, instead of finding the caret behind the last one.
    moveCursor(QTextCursor::Start);
}

void TMemo::ShowLines(const QString& text)
{
    // The text goes in with its line height already set: laid out once at
    // the font's spacing it might not fit, the scroll bar would appear, and
    // the lines, now rewrapped to the narrower width, would keep it there.
    clear();
    document()->setDocumentMargin(ScaledF(margin_));
    QTextBlockFormat lines;
    lines.setLineHeight(ScaledF(lineHeight_), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.setBlockFormat(lines);
    cursor.insertText(text);
}

void TMemo::ZoomChanged()
{
    setCursorWidth(std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this)));
    // The same text laid out again: the caret and the selection stay.
    const QTextCursor before = textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    ShowLines(toPlainText());
    QTextCursor after(document());
    after.setPosition(std::min(anchor, document()->characterCount() - 1));
    after.setPosition(std::min(position, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(after);
}

} // namespace tk
