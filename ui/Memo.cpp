#include "Memo.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tk {

TMemo::TMemo(QWidget* parent, int lineHeight, int margin) : QTextEdit(parent), lineHeight_(lineHeight), margin_(margin)
{
    setReadOnly(true);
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
    SetLines(toPlainText());
}

} // namespace tk
