#include "Controls.h"

#include "Form.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <cmath>
#include <utility>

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
    QImage glyph = LoadPicture(resourcePath).convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull())
        return;
    // The bottom-left pixel's colour is the background, drawn transparent.
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == transparent)
                glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    glyph_ = glyph;
    ZoomChanged();
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QIcon ZoomedIcon(const QImage& normal, const QImage& disabled)
{
    const double zoom = ZoomFactor();
    QIcon icon;
    const std::pair<const QImage*, QIcon::Mode> pictures[] = {{&normal, QIcon::Normal}, {&disabled, QIcon::Disabled}};
    for (const auto& [picture, mode] : pictures) {
        if (picture->isNull())
            continue;
        for (double density : {1.0, 2.0}) {
            const double scale = zoom * density;
            const int width = int(std::lround(picture->width() * scale));
            const int height = int(std::lround(picture->height() * scale));
            const bool whole = std::abs(scale - std::round(scale)) < 1e-9;
            QPixmap pixmap = QPixmap::fromImage(
                scale == 1.0 ? *picture
                             : picture->scaled(width, height, Qt::IgnoreAspectRatio,
                                               whole ? Qt::FastTransformation : Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(density);
            icon.addPixmap(pixmap, mode);
        }
    }
    return icon;
}

void TSpeedButton::ZoomChanged()
{
    if (glyph_.isNull())
        return;
    const int side = glyph_.height();
    setIcon(ZoomedIcon(glyph_.copy(0, 0, side, side), glyph_.copy(side, 0, side, side)));
    setIconSize(Scaled(QSize(side, side)));
}

void TSpeedButton::SetHint(const QString& hint)
{
    hint_ = hint;
    setAccessibleName(hint);
    UpdateToolTip();
}

void TSpeedButton::SetKeyHint(const QKeySequence& key)
{
    key_ = key;
    UpdateToolTip();
}

void TSpeedButton::UpdateToolTip()
{
    if (key_.isEmpty())
        setToolTip(hint_);
    else
        setToolTip(QStringLiteral("%1 (%2)").arg(hint_, key_.toString(QKeySequence::NativeText)));
}

void TSpeedButton::keyPressEvent(QKeyEvent* event)
{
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
            key->installEventFilter(this);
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

bool TKeyRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) ||
        (keyEvent->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    std::size_t r = 0, c = 0;
    bool found = false;
    for (r = 0; r < rows_.size() && !found; ++r)
        for (c = 0; c < rows_[r].size(); ++c)
            if (rows_[r][c] == watched) {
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
    using QLineEdit::QLineEdit;

protected:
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

} // namespace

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
