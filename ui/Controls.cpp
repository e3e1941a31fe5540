#include "Controls.h"

#include "Commands.h"
#include "Form.h"
#include "TextAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetGlyph(const QString& resourcePath)
{
    glyph_ = resourcePath;
    ZoomChanged();
    if (!icon().isNull())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TSpeedButton::ZoomChanged()
{
    if (glyph_.isEmpty())
        return;
    setIcon(ZoomedIcon(glyph_));
    setIconSize(Scaled(QSize(16, 16)));
}

void TSpeedButton::SetAction(QAction* action)
{
    if (action_)
        disconnect(action_, nullptr, this, nullptr);
    action_ = action;
    connect(this, &QToolButton::clicked, action, [action] { action->trigger(); });
    connect(action, &QAction::changed, this, [this] { FollowAction(); });
    connect(action, &QAction::toggled, this, [this] { FollowAction(); });
    FollowAction();
}

void TSpeedButton::FollowAction()
{
    if (!action_)
        return;
    // The action holds the text, the keys and the tool tip made from them.
    setAccessibleName(PlainText(action_));
    setToolTip(action_->toolTip());
    // Without a description of its own a screen reader takes the tool tip,
    // and the name it has just said would come again before the key: the
    // description is the key alone.
    setAccessibleDescription(KeyText(action_));
    setEnabled(action_->isEnabled());
    // A toggle's button shows whether it is on.
    setCheckable(action_->isCheckable());
    if (action_->isCheckable())
        setChecked(action_->isChecked());
}

void TSpeedButton::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys go from key to key of the rows the button stands in.
    if (rows_ && rows_->Move(this, *event))
        return;
    // Space presses a tool button already (down while held, clicked when
    // let go); Enter clicks it at once, as it does a push button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- TKeyRows

TKeyRows::TKeyRows(QObject* parent, std::vector<std::vector<TSpeedButton*>> rows)
    : QObject(parent), rows_(std::move(rows))
{
    for (const auto& row : rows_)
        for (TSpeedButton* key : row) {
            key->setFocusPolicy(Qt::NoFocus);
            key->rows_ = this;
        }
    if (!rows_.empty() && !rows_.front().empty())
        MakeCurrent(rows_.front().front());
}

void TKeyRows::MakeCurrent(TSpeedButton* key)
{
    if (current_)
        current_->setFocusPolicy(Qt::NoFocus);
    current_ = key;
    current_->setFocusPolicy(Qt::TabFocus);
}

bool TKeyRows::Move(TSpeedButton* from, const QKeyEvent& keyEvent)
{
    const int key = keyEvent.key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) ||
        (keyEvent.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    std::size_t r = 0, c = 0;
    bool found = false;
    for (r = 0; r < rows_.size() && !found; ++r)
        for (c = 0; c < rows_[r].size(); ++c)
            if (rows_[r][c] == from) {
                found = true;
                break;
            }
    if (!found)
        return false;
    --r; // the loop stepped past the row it found
    const std::vector<TSpeedButton*>& row = rows_[r];
    TSpeedButton* target = nullptr;
    if (key == Qt::Key_Left)
        target = row[(c + row.size() - 1) % row.size()];
    else if (key == Qt::Key_Right)
        target = row[(c + 1) % row.size()];
    else {
        const bool up = key == Qt::Key_Up;
        if ((up && r == 0) || (!up && r + 1 == rows_.size()))
            return true; // no row beyond: the key keeps the focus
        const std::vector<TSpeedButton*>& next = rows_[up ? r - 1 : r + 1];
        // The nearest key by the middle, in designed pixels so that the
        // choice is the same at every zoom; on a tie the left one.
        const auto middle = [](const TSpeedButton* k) {
            const QRect g = DesignedGeometryOf(k);
            return g.left() * 2 + g.width();
        };
        const int x = middle(row[c]);
        target = next.front();
        for (TSpeedButton* k : next)
            if (std::abs(middle(k) - x) < std::abs(middle(target) - x))
                target = k;
    }
    MakeCurrent(target);
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---------------------------------------------------------------- controls

namespace {

// A line edit that shows its caret also when read-only (Qt's own hides it
// then), so that a person reading the field by keys sees where they are.
class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent);
    // Where the caret stands, for the screen readers' rectangles.
    QRect caretRect() const { return cursorRect(); }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Qt selects a line edit's whole text when Tab comes to it, ready to
        // be typed over. A read-only field is there to be read: the caret
        // stays where it was and nothing is selected, and a screen reader
        // reads the field instead of announcing a selection.
        if (isReadOnly() && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
            QFocusEvent reading(event->type(), Qt::OtherFocusReason);
            QLineEdit::focusInEvent(&reading);
            return;
        }
        QLineEdit::focusInEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!isReadOnly() || !hasFocus())
            return;
        // Qt's caret rectangle reaches 5 pixels left of the caret and 4
        // right of it, so that repainting it leaves no trace.
        const QRect around = cursorRect();
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
        QPainter painter(this);
        painter.fillRect(QRect(around.left() + 5, around.top(), std::max(1, width), around.height() - 1),
                         palette().color(QPalette::Text));
    }
};

// What a screen reader is told about an edit field: what Qt tells of a line
// edit, without the question Qt never answers (TextAccessible.h).
class EditAccessible : public LineEditAccessible {
public:
    explicit EditAccessible(Edit* edit) : LineEditAccessible(edit) {}

protected:
    QRect caretRect() const override { return static_cast<const Edit*>(widget())->caretRect(); }
};

QAccessibleInterface* EditAccessibleFactory(const QString&, QObject* object)
{
    if (auto* edit = dynamic_cast<Edit*>(object))
        return new EditAccessible(edit);
    return nullptr;
}

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(EditAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

} // namespace

namespace {

// The part of a line edit that holds its text and selection, and whose
// signals the line edit turns into what it tells screen readers.
QObject* LineControl(QLineEdit* edit)
{
    for (QObject* child : edit->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    return nullptr;
}

class FocusSelectionQuieter : public QObject {
public:
    FocusSelectionQuieter(QLineEdit* edit, bool quietUntilShown) : QObject(edit), edit_(edit)
    {
        if (quietUntilShown)
            if (QObject* control = LineControl(edit))
                control->blockSignals(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_)
            return false;
        QObject* control = LineControl(edit_);
        if (!control)
            return false;
        if (event->type() == QEvent::Show) {
            control->blockSignals(false);
            return false;
        }
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        control->blockSignals(true);
        // The field handles the event here, with the signals blocked, and
        // the event goes no further.
        static_cast<QObject*>(edit_)->event(event);
        control->blockSignals(false);
        // Qt repaints the selection on its signals; now without them.
        edit_->update();
        return true;
    }

private:
    QLineEdit* edit_;
};

} // namespace

void QuietSelectionOnFocus(QLineEdit* edit, bool quietUntilShown)
{
    edit->installEventFilter(new FocusSelectionQuieter(edit, quietUntilShown));
}

QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry, bool readOnly)
{
    auto* edit = new Edit(parent);
    edit->setGeometry(geometry);
    edit->setReadOnly(readOnly);
    edit->setFocusPolicy(Qt::StrongFocus);
    // Qt tells screen readers of the caret's first placing as a move; done
    // here, that first move does not come just before the focus reaches an
    // empty field, where it would keep the screen reader from saying the
    // field's name.
    edit->setCursorPosition(0);
    QuietSelectionOnFocus(edit);
    return edit;
}

void PressWithEnter(QPushButton* button)
{
    button->setAutoDefault(true);
}

QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    label->adjustSize();
    return label;
}

namespace {

// The close button keeps the theme's icon and has it drawn at the size of
// the zoom now, for screens of pixel ratio 1 and 2: a scalable icon is
// rendered at that size, a set of pictures gives the one nearest to it, and
// the X stays sharp where a 16-pixel picture enlarged would blur. Painting
// then only draws the pictures made here.
class CloseButton : public QPushButton, public Zoomable {
public:
    using QPushButton::QPushButton;
    QIcon theme;
    void ZoomChanged() override
    {
        if (theme.isNull())
            return;
        const QSize size = Scaled(QSize(16, 16));
        QIcon icon;
        for (qreal ratio : {1.0, 2.0})
            icon.addPixmap(theme.pixmap(size, ratio));
        setIcon(icon);
        setIconSize(size);
    }
};

} // namespace

QPushButton* MakeCloseButton(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* button = Named(new CloseButton(QCoreApplication::translate("tk", "&Schließen"), parent), objectName,
                         QCoreApplication::translate("tk", "Schließen"));
    button->setGeometry(geometry);
    PressWithEnter(button);
    return button;
}

void SetCloseIcon(QPushButton* button)
{
    const QIcon theme = QIcon::fromTheme(QStringLiteral("window-close"),
                                         button->style()->standardIcon(QStyle::SP_DialogCloseButton));
    if (auto* close = dynamic_cast<CloseButton*>(button)) {
        close->theme = theme;
        close->ZoomChanged();
    } else {
        button->setIcon(theme);
    }
}

} // namespace tk
