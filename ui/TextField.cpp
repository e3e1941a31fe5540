#include "TextField.h"

#include "TextAccessible.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace tk {

namespace {

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The word around position: the run of letters and digits that touches it,
// or the one other character at position.
void WordBounds(const QString& text, int position, int& start, int& end)
{
    const int n = int(text.size());
    position = std::clamp(position, 0, n);
    start = end = position;
    const bool inWord = (position < n && IsWordCharacter(text[position])) ||
                        (position > 0 && IsWordCharacter(text[position - 1]));
    if (!inWord) {
        end = std::min(n, position + 1);
        return;
    }
    while (start > 0 && IsWordCharacter(text[start - 1]))
        --start;
    while (end < n && IsWordCharacter(text[end]))
        ++end;
}

// Where Ctrl+Right and Ctrl+Left take the caret: the start of the next word,
// the start of this or the previous one.
int NextWordStart(const QString& text, int position)
{
    const int n = int(text.size());
    while (position < n && IsWordCharacter(text[position]))
        ++position;
    while (position < n && !IsWordCharacter(text[position]))
        ++position;
    return position;
}

int PreviousWordStart(const QString& text, int position)
{
    while (position > 0 && !IsWordCharacter(text[position - 1]))
        --position;
    while (position > 0 && IsWordCharacter(text[position - 1]))
        --position;
    return position;
}

// What a screen reader is told of a message field: a read-only text with
// the whole text as its value, read through the field's own public reading
// functions.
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

QAccessibleInterface* TextFieldAccessibleFactory(const QString&, QObject* object)
{
    if (auto* field = dynamic_cast<TTextField*>(object))
        return new TextFieldAccessible(field);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- TTextField

TTextField::TTextField(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TextFieldAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // A stop of the Tab key, read-only as it is: the keyboard alone reaches
    // the message to read it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
}

void TTextField::setText(const QString& text)
{
    const QString old = text_;
    text_ = text;
    caret_ = anchor_ = 0;
    scrollChar_ = 0;
    scrollPx_ = 0;
    update();
    // Screen readers hear of the change as a removal and an insertion, not
    // as a new value that carries the whole text.
    if (!old.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, old);
        QAccessible::updateAccessibility(&removed);
    }
    if (!text_.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, text_);
        QAccessible::updateAccessibility(&inserted);
    }
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
}

void TTextField::append(const QString& letters)
{
    if (letters.isEmpty())
        return;
    const int oldCaret = caret_, oldAnchor = anchor_;
    const int at = int(text_.size());
    text_.append(letters);
    caret_ = anchor_ = int(text_.size());
    // The caret stands at the end: the view ends there too, which is what
    // keeping the caret in sight would work out, with one layout less on
    // every key.
    if (textArea().width() > 0)
        alignRightAt(caret_);
    update();
    QAccessibleTextInsertEvent inserted(this, at, letters);
    QAccessible::updateAccessibility(&inserted);
    announceCaret(oldCaret, oldAnchor);
}

void TTextField::setCursorPosition(int position)
{
    moveCaret(position, false);
}

void TTextField::setSelection(int start, int end)
{
    const int oldCaret = caret_, oldAnchor = anchor_;
    // An end inside a character takes in the whole character.
    anchor_ = caretPlaceAt(start, start > end);
    caret_ = caretPlaceAt(end, end > start);
    ensureCaretVisible();
    update();
    announceCaret(oldCaret, oldAnchor);
}

void TTextField::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

// ---------------------------------------------------------------- geometry

QRect TTextField::textArea() const
{
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    // The same margins a line edit keeps around its text.
    return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(2, 1, -2, -1);
}

int TTextField::caretWidth() const
{
    return std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

int TTextField::windowLength(int from) const
{
    return std::min<int>(int(text_.size()) - from, textArea().width() / 2 + 8);
}

void TTextField::layOut(QTextLayout& layout, int from, int count) const
{
    layout.setText(text_.mid(from, count));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
}

bool TTextField::placeX(int position, qreal& x) const
{
    if (position < scrollChar_)
        return false;
    const int count = std::max(0, windowLength(scrollChar_));
    const int offset = position - scrollChar_;
    if (offset > count)
        return false;
    QTextLayout layout;
    layOut(layout, scrollChar_, count);
    x = textArea().left() - scrollPx_ + layout.lineAt(0).cursorToX(offset);
    return true;
}

QRect TTextField::characterRect(int position) const
{
    const int n = int(text_.size());
    qreal x0 = 0, x1 = 0;
    if (position < 0 || position > n || !placeX(position, x0))
        return {};
    if (position == n || !placeX(position + 1, x1))
        x1 = x0 + 1;
    const QRect area = textArea();
    const QRect cell(int(std::floor(x0)), area.top(), std::max(1, int(std::ceil(x1)) - int(std::floor(x0))),
                     area.height());
    return cell.intersects(area) ? cell : QRect();
}

QRect TTextField::cursorRect() const
{
    qreal x = 0;
    const QRect area = textArea();
    if (!placeX(caret_, x) || x < area.left() - 0.5 || x > area.right() + 0.5)
        return {};
    return QRect(int(std::lround(x)), area.top(), caretWidth(), area.height());
}

int TTextField::positionAt(int x) const
{
    const int n = int(text_.size());
    if (n == 0)
        return 0;
    const QRect area = textArea();
    if (x < area.left())
        return scrollPx_ > 0 ? scrollChar_ : previousCaretPlace(scrollChar_);
    const int count = windowLength(scrollChar_);
    QTextLayout layout;
    layOut(layout, scrollChar_, count);
    const QTextLine line = layout.lineAt(0);
    if (x > area.right()) {
        const int p = line.xToCursor(area.right() - area.left() + scrollPx_, QTextLine::CursorBetweenCharacters);
        return nextCaretPlace(std::min(n, scrollChar_ + p));
    }
    const int p = line.xToCursor(x - area.left() + scrollPx_, QTextLine::CursorBetweenCharacters);
    return std::min(n, scrollChar_ + p);
}

void TTextField::alignRightAt(int position)
{
    const QRect area = textArea();
    const qreal room = area.width() - caretWidth(); // room for the caret
    const int from = std::max(0, position - (area.width() / 2 + 8));
    const int count = position - from;
    QTextLayout layout;
    layOut(layout, from, count);
    const QTextLine line = layout.lineAt(0);
    const qreal width = line.cursorToX(count);
    if (from == 0 && width <= room) {
        scrollChar_ = 0;
        scrollPx_ = 0;
        return;
    }
    const qreal left = width - room;
    // The view starts at a character's start, never inside one.
    int k = 0;
    while (k < count) {
        const int next = layout.nextCursorPosition(k);
        if (line.cursorToX(next) > left)
            break;
        k = next;
    }
    scrollChar_ = from + k;
    scrollPx_ = left - line.cursorToX(k);
}

void TTextField::ensureCaretVisible()
{
    const QRect area = textArea();
    if (text_.isEmpty() || area.width() <= 0) {
        scrollChar_ = 0;
        scrollPx_ = 0;
        return;
    }
    qreal x = 0;
    if (caret_ < scrollChar_ || (caret_ == scrollChar_ && scrollPx_ > 0)) {
        scrollChar_ = caret_;
        scrollPx_ = 0;
    } else if (!placeX(caret_, x) || x > area.right()) {
        alignRightAt(caret_);
    }
    // A line edit leaves no room after the text's end while text is hidden
    // on the left.
    if (scrollChar_ > 0 || scrollPx_ > 0) {
        const int rest = int(text_.size()) - scrollChar_;
        if (rest <= area.width() / 2 + 8) {
            QTextLayout layout;
            layOut(layout, scrollChar_, rest);
            if (layout.lineAt(0).cursorToX(rest) - scrollPx_ < area.width() - caretWidth())
                alignRightAt(int(text_.size()));
        }
    }
}

void TTextField::wordAt(int position, int& start, int& end) const
{
    WordBounds(text_, position, start, end);
}

// ---------------------------------------------------------------- caret

void TTextField::moveCaret(int position, bool keepAnchor)
{
    const int oldCaret = caret_, oldAnchor = anchor_;
    caret_ = caretPlaceAt(position, false);
    if (!keepAnchor)
        anchor_ = caret_;
    ensureCaretVisible();
    update();
    announceCaret(oldCaret, oldAnchor);
}

// A character may take several code units: a letter outside the basic plane
// takes two, a letter with its accents one more for each accent, a flag
// four. The caret stands only between characters, found by laying out a few
// dozen code units around it for their character boundaries alone, never
// the whole text.
namespace {
constexpr int kCharacterReach = 32;
}

int TTextField::nextCaretPlace(int position) const
{
    const int n = int(text_.size());
    if (position >= n)
        return n;
    // The caret stands at a character's start, so the piece from there ends
    // the character where the whole text would, unless the piece ends first.
    for (int reach = kCharacterReach;; reach *= 2) {
        const int to = std::min<qsizetype>(n, qsizetype(position) + reach);
        const QTextLayout layout(text_.mid(position, to - position), font());
        const int next = position + layout.nextCursorPosition(0);
        if (next < to || to == n)
            return next;
    }
}

int TTextField::previousCaretPlace(int position) const
{
    if (position <= 0)
        return 0;
    for (int reach = kCharacterReach;; reach *= 2) {
        const int from = std::max(0, position - reach);
        const QTextLayout layout(text_.mid(from, position - from), font());
        const int previous = from + layout.previousCursorPosition(position - from);
        if (previous > from || from == 0)
            return previous;
    }
}

int TTextField::caretPlaceAt(int position, bool after) const
{
    const int n = int(text_.size());
    position = std::clamp(position, 0, n);
    if (position == 0 || position == n)
        return position;
    for (int reach = kCharacterReach;; reach *= 2) {
        const int from = std::max(0, position - reach);
        const int to = std::min<qsizetype>(n, qsizetype(position) + reach);
        const QTextLayout layout(text_.mid(from, to - from), font());
        if (layout.isValidCursorPosition(position - from))
            return position;
        const int place = from + (after ? layout.nextCursorPosition(position - from)
                                        : layout.previousCursorPosition(position - from));
        if (after ? place < to || to == n : place > from || from == 0)
            return place;
    }
}

void TTextField::announceCaret(int oldCaret, int oldAnchor)
{
    const bool selectionChanged = std::minmax(oldCaret, oldAnchor) != std::minmax(caret_, anchor_) &&
                                  (oldCaret != oldAnchor || caret_ != anchor_);
    if (oldCaret != caret_) {
        QAccessibleTextCursorEvent moved(this, caret_);
        QAccessible::updateAccessibility(&moved);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selected(this, selectionStart(), selectionEnd());
        selected.setCursorPosition(caret_);
        QAccessible::updateAccessibility(&selected);
    }
    // A drag hands its selection over when the button is released.
    if (selectionChanged && !dragging_)
        publishSelection();
}

void TTextField::publishSelection() const
{
    // On X11 a selection is at once what the middle button pastes.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// ---------------------------------------------------------------- events

QSize TTextField::sizeHint() const
{
    const QFontMetrics fm(font());
    return {17 * fm.averageCharWidth(), fm.height() + 8};
}

void TTextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QRect area = textArea();
    if (area.width() <= 0)
        return;
    const QFontMetrics fm(font());
    const qreal top = area.top() + (area.height() - fm.height() + 1) / 2;
    painter.setClipRect(area);
    if (!text_.isEmpty()) {
        // Only the characters from the view's first on that can fit are laid
        // out and drawn.
        const int count = windowLength(scrollChar_);
        QTextLayout layout;
        layOut(layout, scrollChar_, count);
        QList<QTextLayout::FormatRange> selection;
        const int s = std::max(selectionStart(), scrollChar_) - scrollChar_;
        const int e = std::min(selectionEnd(), scrollChar_ + count) - scrollChar_;
        if (hasSelectedText() && e > s) {
            QTextLayout::FormatRange range;
            range.start = s;
            range.length = e - s;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        painter.setPen(palette().color(QPalette::Text));
        layout.draw(&painter, QPointF(area.left() - scrollPx_, top), selection);
    }
    qreal x = 0;
    if (hasFocus() && placeX(caret_, x))
        painter.fillRect(QRectF(std::round(x), top, caretWidth(), fm.height()), palette().color(QPalette::Text));
}

void TTextField::keyPressEvent(QKeyEvent* event)
{
    const int n = int(text_.size());
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // The next and previous character are looked up only for the keys that
    // go there.
    enum class Target { NextCharacter, PreviousCharacter, Start, End };
    struct Move {
        QKeySequence::StandardKey key;
        bool select;
        Target target;
    };
    const Move moves[] = {
        {QKeySequence::MoveToNextChar, false, Target::NextCharacter},
        {QKeySequence::MoveToPreviousChar, false, Target::PreviousCharacter},
        {QKeySequence::SelectNextChar, true, Target::NextCharacter},
        {QKeySequence::SelectPreviousChar, true, Target::PreviousCharacter},
        {QKeySequence::MoveToStartOfLine, false, Target::Start},
        {QKeySequence::MoveToStartOfBlock, false, Target::Start},
        {QKeySequence::MoveToStartOfDocument, false, Target::Start},
        {QKeySequence::SelectStartOfLine, true, Target::Start},
        {QKeySequence::SelectStartOfBlock, true, Target::Start},
        {QKeySequence::SelectStartOfDocument, true, Target::Start},
        {QKeySequence::MoveToEndOfLine, false, Target::End},
        {QKeySequence::MoveToEndOfBlock, false, Target::End},
        {QKeySequence::MoveToEndOfDocument, false, Target::End},
        {QKeySequence::SelectEndOfLine, true, Target::End},
        {QKeySequence::SelectEndOfBlock, true, Target::End},
        {QKeySequence::SelectEndOfDocument, true, Target::End},
    };
    for (const Move& move : moves) {
        if (event->matches(move.key)) {
            switch (move.target) {
            case Target::NextCharacter:
                moveCaret(nextCaretPlace(caret_), move.select);
                break;
            case Target::PreviousCharacter:
                moveCaret(previousCaretPlace(caret_), move.select);
                break;
            case Target::Start:
                moveCaret(0, move.select);
                break;
            case Target::End:
                moveCaret(n, move.select);
                break;
            }
            return;
        }
    }
    // Word moves scan the text, so they are worked out only when asked for.
    if (event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::SelectNextWord)) {
        moveCaret(NextWordStart(text_, caret_), event->matches(QKeySequence::SelectNextWord));
        return;
    }
    if (event->matches(QKeySequence::MoveToPreviousWord) || event->matches(QKeySequence::SelectPreviousWord)) {
        moveCaret(PreviousWordStart(text_, caret_), event->matches(QKeySequence::SelectPreviousWord));
        return;
    }
    // Everything else goes on to the window: only the program writes here.
    QWidget::keyPressEvent(event);
}

void TTextField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    moveCaret(positionAt(int(event->position().x())), event->modifiers().testFlag(Qt::ShiftModifier));
}

void TTextField::mouseMoveEvent(QMouseEvent* event)
{
    // Past an edge, each move takes the caret one character beyond what is
    // in view, and the view follows it.
    if (dragging_ && event->buttons().testFlag(Qt::LeftButton))
        moveCaret(positionAt(int(event->position().x())), true);
}

void TTextField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        publishSelection();
    }
}

void TTextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    int start = 0, end = 0;
    wordAt(positionAt(int(event->position().x())), start, end);
    dragging_ = false;
    setSelection(start, end);
}

void TTextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QCoreApplication::translate("tk", "Kopieren"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelectedText());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    QAction* selectAllAction = menu.addAction(QCoreApplication::translate("tk", "Alles auswählen"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!text_.isEmpty() && selectedText().size() != text_.size());
    connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    if (OnContextPopup)
        OnContextPopup();
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

void TTextField::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void TTextField::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TTextField::resizeEvent(QResizeEvent* event)
{
    ensureCaretVisible();
    QWidget::resizeEvent(event);
}

void TTextField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ensureCaretVisible();
    QWidget::changeEvent(event);
}

} // namespace tk
