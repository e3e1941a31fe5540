#pragma once

// The read-only string grid of the rotor tables.

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTableView>

#include "Scale.h"

namespace tk {

class StringGridModel;

// A read-only grid of texts with one fixed (header-style) first column. A
// view on a small model of its own, painted by a plain delegate: the rotor
// tables repaint at every key press, and this keeps that cheap.
class TStringGrid : public QTableView, public Zoomable {
public:
    TStringGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // Marks one cell in a strong colour, the one the step-by-step signal
    // path passes; (-1, -1) marks none. One cell at most is marked.
    void MarkCell(int col, int row);
    QPoint MarkedCell() const;
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }
    void ZoomChanged() override;
    // What a screen reader takes for a table's headers, which the grid does
    // not show: a title for each column, and each row named by its cell in
    // the column given. The table's description then says where the arrow
    // keys are, the current row's cells put into `place` as %1, %2, ...
    // ("Zeile %1, Buchstabe %2"), which the screen reader reads as the focus
    // comes in.
    void SetTitles(const QStringList& columnTitles, int rowTitleColumn, const QString& place);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void DescribeCurrent();
    StringGridModel* model_;
    QString place_;
    int colWidth_, rowHeight_, lineWidth_;
};

// The colours of a marked cell: the palette's highlight behind its
// highlighted text, darkened or lightened until the two stand apart by a
// contrast ratio of at least 4.5 : 1, so that the mark reads on a washed-out
// projector and in a high-contrast palette alike.
struct MarkColours {
    QColor fill;
    QColor text;
};
MarkColours MarkColoursOf(const QPalette& palette);
// The contrast ratio of two colours as the accessibility guidelines
// define it, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace tk
