#pragma once

// The read-only string grid of the rotor tables.

#include <QString>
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
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }
    void ZoomChanged() override;

private:
    StringGridModel* model_;
    int colWidth_, rowHeight_, lineWidth_;
};

} // namespace tk
