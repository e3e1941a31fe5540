#include "Controls.h"

#include "Form.h"
#include "TextAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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

namespace {

// Every size the zoom steps need on screens of pixel ratio 1 and 2 has a
// picture made for it.
constexpr bool MadeForEveryStep()
{
    for (int step : kZoomSteps)
        for (int ratio : {1, 2}) {
            const int side = 16 * step * ratio;
            if (side % 100 != 0)
                return false;
            bool made = false;
            for (int size : kGlyphSizes)
                made = made || size == side / 100;
            if (!made)
                return false;
        }
    return true;
}
static_assert(MadeForEveryStep(), "a zoom step needs a glyph size that scripts/make-art.py does not draw");

// The made size nearest to `side` pixels; of two as near, the larger, from
// which lines are left out rather than repeated.
int NearestGlyphSize(int side)
{
    int nearest = kGlyphSizes.front();
    for (int size : kGlyphSizes)
        if (std::abs(size - side) <= std::abs(nearest - side))
            nearest = size;
    return nearest;
}

// The picture of a glyph made for `size` pixels: normal and disabled side
// by side, the background transparent; null where there is none.
QImage MadeGlyph(const QString& glyphPath, int size)
{
    if (size == 16) {
        QImage glyph = LoadPicture(glyphPath).convertToFormat(QImage::Format_ARGB32);
        if (glyph.isNull())
            return {};
        // The bottom-left pixel's colour is the background, drawn transparent.
        const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) == transparent)
                    glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
        return glyph;
    }
    const int slash = glyphPath.lastIndexOf(QLatin1Char('/'));
    const int dot = glyphPath.lastIndexOf(QLatin1Char('.'));
    if (slash < 0 || dot < slash)
        return {};
    const QString path = QStringLiteral("%1/%2/%3.png")
                             .arg(glyphPath.left(slash))
                             .arg(size)
                             .arg(glyphPath.mid(slash + 1, dot - slash - 1));
    return LoadPicture(path).convertToFormat(QImage::Format_ARGB32);
}

// Whether line `a` of both pictures (rows, or columns of each half) is the
// same as line `b`.
bool SameLine(const QImage& pair, bool rows, int a, int b)
{
    const int side = pair.height();
    if (rows)
        return std::equal(reinterpret_cast<const QRgb*>(pair.constScanLine(a)),
                          reinterpret_cast<const QRgb*>(pair.constScanLine(a)) + pair.width(),
                          reinterpret_cast<const QRgb*>(pair.constScanLine(b)));
    for (int y = 0; y < side; ++y)
        if (pair.pixel(a, y) != pair.pixel(b, y) || pair.pixel(side + a, y) != pair.pixel(side + b, y))
            return false;
    return true;
}

// For each of `to` lines, the line of the picture's `from` it repeats:
// nearest neighbour, whole lines only. The lines left out or repeated are
// spread evenly over those that repeat the line before them (the second
// line of a design pixel drawn two or more lines wide), so that no thin line
// is lost or doubled; over all lines only where too few repeat.
std::vector<int> LineMap(const QImage& pair, bool rows, int to)
{
    const int from = pair.height();
    const int change = std::abs(to - from);
    std::vector<int> map;
    map.reserve(std::size_t(to));
    if (change > from) {
        for (int i = 0; i < to; ++i)
            map.push_back(i * from / to);
        return map;
    }
    std::vector<int> pool;
    for (int i = 1; i < from; ++i)
        if (SameLine(pair, rows, i, i - 1))
            pool.push_back(i);
    if (int(pool.size()) < change) {
        pool.clear();
        for (int i = 0; i < from; ++i)
            pool.push_back(i);
    }
    std::vector<bool> picked(std::size_t(from), false);
    for (int k = 0; k < change; ++k)
        picked[std::size_t(pool[std::size_t((2 * k + 1) * int(pool.size()) / (2 * change))])] = true;
    for (int i = 0; i < from; ++i) {
        if (picked[std::size_t(i)] && to < from)
            continue;
        map.push_back(i);
        if (picked[std::size_t(i)] && to > from)
            map.push_back(i);
    }
    return map;
}

// The pair of pictures brought to `side` pixels by whole lines.
QImage ToSide(const QImage& pair, int side)
{
    const int from = pair.height();
    if (from == side)
        return pair;
    const std::vector<int> rows = LineMap(pair, true, side);
    const std::vector<int> columns = LineMap(pair, false, side);
    QImage out(2 * side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(pair.constScanLine(rows[std::size_t(y)]));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < side; ++x) {
            line[x] = source[columns[std::size_t(x)]];
            line[side + x] = source[from + columns[std::size_t(x)]];
        }
    }
    return out;
}

// The glyph as an icon whose pictures are made the first time they are asked
// for, at the pixels asked for. Qt asks for a button's icon at the pixel
// ratio of the screen it paints on, so a screen of pixel ratio 1 never has
// the pictures for ratio 2 decoded, and a window moved to a denser screen
// gets its pictures there.
class GlyphIconEngine : public QIconEngine {
public:
    explicit GlyphIconEngine(QString glyphPath) : glyph_(std::move(glyphPath)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int pixels = std::min(size.width(), size.height());
        if (pixels <= 0)
            return {};
        auto made = made_.find(pixels);
        if (made == made_.end())
            made = made_.emplace(pixels, Make(pixels)).first;
        return mode == QIcon::Disabled ? made->second.disabled : made->second.normal;
    }
    // Qt hands the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    bool isNull() override { return pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull(); }
    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

private:
    struct Pictures {
        QPixmap normal, disabled;
    };

    Pictures Make(int pixels) const
    {
        QImage pair = MadeGlyph(glyph_, NearestGlyphSize(pixels));
        // A glyph without pictures of its own sizes has its 16-pixel one.
        if (pair.isNull())
            pair = MadeGlyph(glyph_, 16);
        if (pair.isNull() || pair.width() != 2 * pair.height())
            return {};
        pair = ToSide(pair, pixels);
        return {QPixmap::fromImage(pair.copy(0, 0, pixels, pixels)),
                QPixmap::fromImage(pair.copy(pixels, 0, pixels, pixels))};
    }

    QString glyph_;
    std::map<int, Pictures> made_; // by side in device pixels
};

} // namespace

QIcon ZoomedIcon(const QString& glyphPath)
{
    return QIcon(new GlyphIconEngine(glyphPath));
}

void TSpeedButton::ZoomChanged()
{
    if (glyph_.isEmpty())
        return;
    setIcon(ZoomedIcon(glyph_));
    setIconSize(Scaled(QSize(16, 16)));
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
    // Without a description of its own a screen reader takes the tool tip,
    // and the name it has just said would come again before the key.
    setAccessibleDescription(key.toString(QKeySequence::NativeText));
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
