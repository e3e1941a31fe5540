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
    SetLines(toPlainText());
}

} // namespace tk
