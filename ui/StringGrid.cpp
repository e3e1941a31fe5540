#include "StringGrid.h"

#include "Appearance.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QPen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tk {

// ---------------------------------------------------------------- TStringGrid

class StringGridModel : public QAbstractTableModel {
public:
    StringGridModel(QObject* parent, int cols, int rows)
        : QAbstractTableModel(parent), cols_(cols), rows_(rows), cells_(cols * rows)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return Cell(index.column(), index.row());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < titles_.size())
            return titles_[section];
        if (role == Qt::DisplayRole && orientation == Qt::Vertical && rowTitleColumn_ >= 0 && section < rows_)
            return Cell(rowTitleColumn_, section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    void SetTitles(const QStringList& titles, int rowTitleColumn)
    {
        titles_ = titles;
        rowTitleColumn_ = rowTitleColumn;
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }

    const QString& Cell(int col, int row) const { return cells_[row * cols_ + col]; }
    QPoint Marked() const { return marked_; }
    void SetMarked(QPoint cell)
    {
        if (cell == marked_)
            return;
        const QPoint old = marked_;
        marked_ = cell;
        // Only the two cells that change are painted again.
        for (QPoint c : {old, cell})
            if (c.x() >= 0 && c.y() >= 0) {
                const QModelIndex i = index(c.y(), c.x());
                emit dataChanged(i, i, {Qt::BackgroundRole});
            }
    }
    void SetCell(int col, int row, const QString& text)
    {
        QString& cell = cells_[row * cols_ + col];
        if (cell == text)
            return;
        cell = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole});
        if (col == rowTitleColumn_)
            emit headerDataChanged(Qt::Vertical, row, row);
    }

private:
    int cols_, rows_;
    QList<QString> cells_;
    QPoint marked_{-1, -1};
    QStringList titles_;
    int rowTitleColumn_ = -1;
};

namespace {

// Paints a cell as a classic string grid does: the fixed first column in the
// button-face colour, the others white, the text in the middle.
class StringGridDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = static_cast<const StringGridModel*>(index.model());
        if (model->Marked() == QPoint(index.column(), index.row())) {
            // The cell the signal passes: filled, its letter bold.
            const MarkColours mark = MarkColoursOf(option.palette);
            painter->fillRect(option.rect, mark.fill);
            painter->save();
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(mark.text);
            painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
            painter->restore();
        } else {
            painter->fillRect(option.rect, index.column() == 0 ? clBtnFace : clWindow);
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        }
        // The cell the arrow keys are on, while the table has the focus.
        if (option.state & QStyle::State_HasFocus) {
            const int width = std::max(1, Scaled(1));
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), width, Qt::SolidLine, Qt::SquareCap,
                                 Qt::MiterJoin));
            painter->setBrush(Qt::NoBrush);
            const qreal half = width / 2.0;
            painter->drawRect(QRectF(option.rect).adjusted(half, half, -half, -half));
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return option.rect.size();
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth)
    : QTableView(parent), model_(new StringGridModel(this, colCount, rowCount)), colWidth_(colWidth),
      rowHeight_(rowHeight), lineWidth_(gridLineWidth)
{
    setItemDelegate(new StringGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A section holds its cell and the grid line after it.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(colWidth + gridLineWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight + gridLineWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The model only now, with the headers hidden and their sections sized:
    // given it before, the headers would measure their titles for it (in a
    // bold font they load for that) only to be hidden and sized anew.
    setModel(model_);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // One stop of the Tab order; inside it the arrow keys go from cell to
    // cell, and Tab leaves it at once.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    // The arrow keys start from the first letter of the rotor. Set now, the
    // table does not pick a cell as the focus comes in, which a screen
    // reader would hear as a cell before the table's own name.
    setCurrentIndex(model_->index(0, colCount > 1 ? 1 : 0));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setShowGrid(true);
    setWordWrap(false);
}

void TStringGrid::ZoomChanged()
{
    horizontalHeader()->setDefaultSectionSize(Scaled(colWidth_ + lineWidth_));
    verticalHeader()->setDefaultSectionSize(Scaled(rowHeight_ + lineWidth_));
}

QString TStringGrid::Cell(int col, int row) const
{
    return model_->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    model_->SetCell(col, row, text);
    if (row == currentIndex().row())
        DescribeCurrent();
}

void TStringGrid::SetTitles(const QStringList& columnTitles, int rowTitleColumn, const QString& place)
{
    model_->SetTitles(columnTitles, rowTitleColumn);
    place_ = place;
    DescribeCurrent();
}

void TStringGrid::DescribeCurrent()
{
    const int row = currentIndex().row();
    if (place_.isEmpty() || row < 0)
        return;
    QString description = place_;
    for (int col = model_->columnCount() - 1; col >= 0; --col)
        description.replace(QLatin1Char('%') + QString::number(col + 1), model_->Cell(col, row));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    // Up to date before the screen reader reads the table that takes the
    // focus.
    DescribeCurrent();
    QTableView::focusInEvent(event);
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    DescribeCurrent();
}

void TStringGrid::MarkCell(int col, int row)
{
    model_->SetMarked(col >= 0 && row >= 0 ? QPoint(col, row) : QPoint(-1, -1));
}

QPoint TStringGrid::MarkedCell() const
{
    return model_->Marked();
}

namespace {

double RelativeLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MarkColours MarkColoursOf(const QPalette& palette)
{
    MarkColours mark{palette.color(QPalette::Active, QPalette::Highlight),
                     palette.color(QPalette::Active, QPalette::HighlightedText)};
    // Towards black behind light text, towards white behind dark text, in
    // small steps, so the colour stays the palette's as far as it can.
    const bool lightText = RelativeLuminance(mark.text) > 0.5;
    for (int n = 0; n < 20 && ContrastRatio(mark.fill, mark.text) < 4.5; ++n)
        mark.fill = lightText ? mark.fill.darker(115) : mark.fill.lighter(112);
    if (ContrastRatio(mark.fill, mark.text) < 4.5)
        mark.fill = lightText ? QColor(Qt::black) : QColor(Qt::white);
    return mark;
}

} // namespace tk
