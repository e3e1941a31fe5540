#include "Rechenweg.h"


#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

TRechenweg* Rechenweg = nullptr;

// ---------------------------------------------------------------- the input

int RechenwegInput::BlockCount() const
{
    const std::size_t blocks = Blocks ? Blocks->size() : 0;
    const std::size_t groups = Groups ? Groups->size() : 0;
    return static_cast<int>(std::max(blocks, groups));
}

RechenwegInput FromRecord(const BlockRecord& record)
{
    RechenwegInput input;
    input.KeyMade = record.KeyMade;
    if (record.KeyMade) {
        input.Source = record.Source;
        input.P = record.P;
        input.Q = record.Q;
        input.T = record.T;
        input.S = record.S;
        input.M = record.M;
    }
    input.Blocks = record.Blocks;
    input.Groups = record.Groups;
    return input;
}

// ---------------------------------------------------------------- the steps

std::vector<PowerStep> PowerRows(std::int32_t base, std::int32_t exponent, std::int32_t modulus)
{
    // The engine hands its steps out through a member that reads nothing of
    // the engine's own key: the page's engine, which always exists once the
    // main window does, computes them for the numbers given.
    if (!RivestEngine || modulus <= 0)
        return {};
    return RivestEngine->PowerModSteps(base, exponent, modulus).Steps;
}

namespace {

// ---------------------------------------------------------------- a table

// A field of the copied text as a spreadsheet reads it back unchanged: one
// with a quote, or with a blank at either end, between quotes, each quote
// inside doubled (as the window of all blocks copies).
QString SpreadsheetField(const QString& text)
{
    if (!text.contains(QLatin1Char('"')) && !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A few dozen rows at most (61 steps of a power, a few dozen calls of
// Euclid's algorithm): every text is made when the rows are set.
class StepModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return Text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return Alignment(index.column());
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return Title(section);
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return Alignment(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString Title(int column) const
    {
        return column >= 0 && column < int(titles_.size()) ? titles_[std::size_t(column)] : QString();
    }
    QString Text(int row, int column) const
    {
        if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= int(titles_.size()))
            return {};
        return rows_[std::size_t(row)][std::size_t(column)];
    }
    // Numbers to the right, so that their digits stand under one another; a
    // word to the left, as it is read.
    int Alignment(int column) const
    {
        return int((column == textColumn_ ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }

    void Set(QStringList titles, std::vector<QStringList> rows, int textColumn = -1)
    {
        beginResetModel();
        titles_ = std::move(titles);
        rows_ = std::move(rows);
        textColumn_ = textColumn;
        endResetModel();
    }

    // The rows as tab-separated lines under a line of the column titles.
    QString CopyText(const std::vector<int>& rows) const
    {
        QString text;
        const auto line = [&text, this](const auto& field) {
            for (int column = 0; column < int(titles_.size()); ++column) {
                if (column > 0)
                    text += QLatin1Char('\t');
                text += SpreadsheetField(field(column));
            }
            text += QLatin1Char('\n');
        };
        line([this](int column) { return Title(column); });
        for (const int row : rows)
            line([this, row](int column) { return Text(row, column); });
        return text;
    }

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
    int textColumn_ = -1;
};

// A table of steps: each cell read by a screen reader with its column's
// title, the arrow keys going from cell to cell, Tab leaving the table.
// Ctrl+C and the context menu copy the selected rows, all of them when none
// is selected.
class StepTable : public QTableView, public tk::Zoomable {
public:
    explicit StepTable(QWidget* parent) : QTableView(parent), model_(new StepModel(this))
    {
        setModel(model_);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setStretchLastSection(false);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setWordWrap(false);
        setAlternatingRowColors(true);
        setFocusPolicy(Qt::StrongFocus);
        setTabKeyNavigation(false);

        auto* copy = new QAction(TRechenweg::tr("&Kopieren"), this);
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        connect(copy, &QAction::triggered, this, [this] { Copy(); });
        auto* all = new QAction(TRechenweg::tr("Alles &auswählen"), this);
        all->setShortcut(QKeySequence::SelectAll);
        all->setShortcutContext(Qt::WidgetShortcut);
        connect(all, &QAction::triggered, this, [this] { selectAll(); });
        addActions({copy, all});
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    StepModel* Model() const { return model_; }

    void SetRows(QStringList titles, std::vector<QStringList> rows, int textColumn = -1)
    {
        model_->Set(std::move(titles), std::move(rows), textColumn);
        // The arrow keys start from the first cell, set without selecting
        // it, so that Ctrl+C still copies every row. Qt does that as the
        // table takes the focus; only a table that has it now gets its
        // first cell at once. Qt tells screen readers of a current cell as
        // of a focus: set in a table without the focus, it would draw their
        // attention away from the block field the person is stepping with.
        if (hasFocus() && model_->rowCount() > 0)
            selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
        FitColumns();
    }

    void Copy()
    {
        const int count = model_->rowCount();
        std::vector<int> rows;
        const QItemSelection selection = selectionModel()->selection();
        std::vector<bool> picked(std::size_t(count), selection.isEmpty());
        for (const QItemSelectionRange& range : selection)
            for (int row = range.top(); row <= range.bottom(); ++row)
                picked[std::size_t(row)] = true;
        for (int row = 0; row < count; ++row)
            if (picked[std::size_t(row)])
                rows.push_back(row);
        QApplication::clipboard()->setText(model_->CopyText(rows));
    }

    // Every column as wide as its widest text at the font of the zoom now.
    // Digits are all of one width in the program's font, so the longest text
    // of a column is its widest: one measurement per column.
    void FitColumns()
    {
        const QFontMetrics metrics(font());
        const QFontMetrics titleMetrics(horizontalHeader()->font());
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + tk::Scaled(10);
        const int titleMargins =
            2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + tk::Scaled(8);
        for (int column = 0; column < model_->columnCount(); ++column) {
            QString longest;
            for (int row = 0; row < model_->rowCount(); ++row) {
                const QString text = model_->Text(row, column);
                if (text.size() > longest.size())
                    longest = text;
            }
            setColumnWidth(column, std::max(metrics.horizontalAdvance(longest) + margins,
                                            titleMetrics.horizontalAdvance(model_->Title(column)) + titleMargins));
        }
        verticalHeader()->setDefaultSectionSize(metrics.height() + tk::Scaled(6));
    }

    void ZoomChanged() override
    {
        FitColumns();
        if (OnZoom)
            OnZoom();
    }

    std::function<void()> OnZoom;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            Copy();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    StepModel* model_;
};

StepTable* ViewOf(QTableView* table)
{
    return static_cast<StepTable*>(table);
}

// Plain decimal, a minus sign (not a hyphen) where the sentence reads as
// arithmetic.
QString Signed(std::int64_t value)
{
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}

// A line of the window: its text is also its name for a screen reader,
// which reads a label by its name; an empty line keeps the name it was
// made with.
void SetLine(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!text.isEmpty() && label->accessibleName() != text)
        label->setAccessibleName(text);
}

// The designed client size and places.
constexpr QSize kClient(720, 680);
constexpr int kMargin = 8;
constexpr QSize kButton(89, 25);
constexpr int kLine = 20;     // a line of text with its air
constexpr int kSpinWidth = 90;

} // namespace

// ---------------------------------------------------------------- the window

TRechenweg::TRechenweg(tk::TForm* owner, const BlockRecord* record) : tk::TForm(Position::ScreenCenter)
{
    setObjectName(QStringLiteral("Rechenweg"));
    // A sizeable window of the dialog kind, kept above the main window it
    // belongs to and open beside it while the class works the page.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Rechenweg"));
    setAccessibleName(tr("Rechenweg"));
    SetClientSize(kClient);
    SetOwner(owner);
    connect(owner, &QObject::destroyed, [window = QPointer<TRechenweg>(this)] { delete window.data(); });

    const auto label = [this](const char* name, const QString& accessible) {
        auto* l = tk::Named(tk::MakeLabel(Client(), kMargin, kMargin, QString()), QString::fromLatin1(name), accessible);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        return l;
    };
    const auto table = [this](const char* name, const QString& title, QLabel*& caption, const char* captionName) {
        caption = tk::Named(tk::MakeLabel(Client(), kMargin, kMargin, title), QString::fromLatin1(captionName), title);
        caption->setWordWrap(true);
        auto* view = new StepTable(Client());
        caption->setBuddy(view);
        view->OnZoom = [this] { QMetaObject::invokeMethod(this, [this] { PlaceControls(); }, Qt::QueuedConnection); };
        return tk::Named(static_cast<QTableView*>(view), QString::fromLatin1(name), title);
    };

    LabelLeer = label("LabelLeer", tr("Hinweis"));
    LabelPhi = label("LabelPhi", tr("φ"));
    TableEuklid = table("TableEuklid", tr("Schlüssel: erweiterter euklidischer Algorithmus"), LabelEuklid,
                        "LabelEuklid");
    LabelErgebnis = label("LabelErgebnis", tr("Ergebnis"));
    LabelBlock = tk::Named(tk::MakeLabel(Client(), kMargin, kMargin, tr("Block")), QStringLiteral("LabelBlock"),
                           tr("Block"));
    SpinBoxBlock = tk::Named(new QSpinBox(Client()), QStringLiteral("SpinBoxBlock"), tr("Block"));
    SpinBoxBlock->setRange(1, 1);
    SpinBoxBlock->setFocusPolicy(Qt::StrongFocus);
    LabelBlock->setBuddy(SpinBoxBlock);
    LabelBlockAnzahl = label("LabelBlockAnzahl", tr("Anzahl der Blöcke"));
    LabelBlockAnzahl->setWordWrap(false);
    TableCodieren = table("TableCodieren", tr("Codieren: c = n^s mod m"), LabelCodieren, "LabelCodieren");
    LabelCodierenLeer = label("LabelCodierenLeer", tr("Codieren: c = n^s mod m"));
    TableDecodieren = table("TableDecodieren", tr("Decodieren: n' = c^t mod m"), LabelDecodieren, "LabelDecodieren");
    LabelDecodierenLeer = label("LabelDecodierenLeer", tr("Decodieren: n' = c^t mod m"));
    BitBtnSchliessen = tk::MakeCloseButton(Client(), QStringLiteral("BitBtnSchliessen"),
                                           QRect(QPoint(kClient.width() - kMargin - kButton.width(),
                                                        kClient.height() - kMargin - kButton.height()),
                                                 kButton));
    connect(BitBtnSchliessen, &QPushButton::clicked, this, [this] { BitBtnSchliessenClick(); });
    connect(SpinBoxBlock, &QSpinBox::valueChanged, this, [this] { SpinBoxBlockChange(); });
    setTabOrder(TableEuklid, SpinBoxBlock);
    setTabOrder(SpinBoxBlock, TableCodieren);
    setTabOrder(TableCodieren, TableDecodieren);
    setTabOrder(TableDecodieren, BitBtnSchliessen);
    tk::CloseWithEscape(this);

    SetFillsWhenTooLarge(true);
    OnClientResize = [this] { PlaceControls(); };
    OnFirstShow = [this] {
        tk::SetCloseIcon(BitBtnSchliessen);
        (TableEuklid->isHidden() ? static_cast<QWidget*>(BitBtnSchliessen) : TableEuklid)
            ->setFocus(Qt::OtherFocusReason);
    };

    // Every change of the record (a new or entered key, an encryption, a
    // decryption) shows here too.
    connect(record, &QAbstractItemModel::modelReset, this, [this, record] { ShowRecord(*record); });
    connect(record, &QAbstractItemModel::dataChanged, this, [this, record] { ShowRecord(*record); });
    ShowRecord(*record);
}

TRechenweg::~TRechenweg()
{
    if (Rechenweg == this)
        Rechenweg = nullptr;
}

void TRechenweg::PlaceControls()
{
    const QSize room = Client()->size();
    const int margin = tk::Scaled(kMargin);
    const int width = std::max(1, room.width() - 2 * margin);
    const QSize button = tk::Scaled(kButton);
    BitBtnSchliessen->setGeometry(std::max(margin, room.width() - margin - button.width()),
                                  std::max(margin, room.height() - margin - button.height()), button.width(),
                                  button.height());
    // The lines wrap to the room the window has: zoomed on a small screen,
    // a formula takes two lines rather than leaving the window.
    const auto height = [width](QLabel* l) {
        return std::max(l->fontMetrics().height(), l->heightForWidth(width));
    };
    const auto place = [margin, width, &height](QLabel* l, int y) {
        l->setGeometry(margin, y, width, height(l));
        return y + l->height();
    };
    const int gap = tk::Scaled(4);
    const int spinHeight = tk::Scaled(kLine + 2);
    // What the tables leave: the lines above and between them, the block's
    // line and the close button.
    const int top = margin + std::max(height(LabelPhi), height(LabelLeer)) + gap;
    const int lines = height(LabelEuklid) + 2 * gap + height(LabelErgebnis) + gap + spinHeight + gap +
                      2 * (height(LabelCodieren) + 2 * gap);
    const int tables = std::max(3, BitBtnSchliessen->y() - margin - top - lines);
    // The key's table a little smaller than each of the block's, whose rows
    // are more.
    const int euclid = tables * 4 / 14;
    const int power = (tables - euclid) / 2;

    place(LabelLeer, margin);
    place(LabelPhi, margin);
    int y = place(LabelEuklid, top) + gap;
    TableEuklid->setGeometry(margin, y, width, std::max(1, euclid));
    y = place(LabelErgebnis, y + euclid + gap) + gap;
    LabelBlock->adjustSize();
    LabelBlock->move(margin, y + (spinHeight - LabelBlock->height()) / 2);
    SpinBoxBlock->setGeometry(LabelBlock->x() + LabelBlock->width() + tk::Scaled(6), y, tk::Scaled(kSpinWidth),
                              spinHeight);
    LabelBlockAnzahl->adjustSize();
    LabelBlockAnzahl->move(SpinBoxBlock->x() + SpinBoxBlock->width() + tk::Scaled(6),
                           y + (spinHeight - LabelBlockAnzahl->height()) / 2);
    y += spinHeight + gap;
    for (auto [caption, table, empty] : {std::tuple{LabelCodieren, TableCodieren, LabelCodierenLeer},
                                         std::tuple{LabelDecodieren, TableDecodieren, LabelDecodierenLeer}}) {
        y = place(caption, y) + gap;
        table->setGeometry(margin, y, width, std::max(1, power));
        place(empty, y);
        y += power + gap;
    }
}

void TRechenweg::ShowInput(const RechenwegInput& input)
{
    // A decoding of the blocks shown keeps the block; anything else starts
    // again at the first.
    const bool sameBlocks = input.KeyMade == input_.KeyMade && input.Source == input_.Source &&
                            input.M == input_.M && input.Blocks == input_.Blocks &&
                            input.BlockCount() == input_.BlockCount();
    const int block = sameBlocks ? SpinBoxBlock->value() : 1;
    input_ = input;
    ShowKey();
    const int count = input_.BlockCount();
    {
        const QSignalBlocker quiet(SpinBoxBlock);
        SpinBoxBlock->setRange(1, std::max(1, count));
        SpinBoxBlock->setValue(std::clamp(block, 1, std::max(1, count)));
    }
    SpinBoxBlock->setEnabled(count > 0);
    laidOut_.clear();
    ShowBlock(SpinBoxBlock->value());
    PlaceControls();
}

void TRechenweg::ShowKey()
{
    const bool none = !input_.KeyMade;
    const bool pair = input_.KeyMade && !input_.PublicOnly();
    SetLine(LabelLeer, none ? tr("Es wurde noch kein Schlüssel erzeugt") : QString());
    LabelLeer->setVisible(none);
    LabelPhi->setVisible(!none);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelEuklid, TableEuklid, LabelErgebnis})
        w->setVisible(pair);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBlock, SpinBoxBlock, LabelBlockAnzahl, LabelCodieren,
                                                      LabelDecodieren})
        w->setVisible(!none);
    if (none) {
        for (QWidget* w : std::initializer_list<QWidget*>{TableCodieren, TableDecodieren, LabelCodierenLeer,
                                                          LabelDecodierenLeer})
            w->hide();
        ViewOf(TableEuklid)->SetRows({}, {});
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this)
            BitBtnSchliessen->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!pair) {
        SetLine(LabelPhi, tr("Ohne p und q lässt sich φ nicht berechnen."));
        ViewOf(TableEuklid)->SetRows({}, {});
        return;
    }
    const std::int32_t phi = (input_.P - 1) * (input_.Q - 1);
    SetLine(LabelPhi, tr("φ = (p − 1)·(q − 1) = (%1 − 1)·(%2 − 1) = %3·%4 = %5")
                          .arg(QString::number(input_.P), QString::number(input_.Q), QString::number(input_.P - 1),
                               QString::number(input_.Q - 1), QString::number(phi)));
    // The exponent that was given goes into the table; the one worked out
    // stands in the sentence under it.
    const bool fromS = input_.Source == KeySource::PublicGiven;
    const std::int32_t given = fromS ? input_.S : input_.T;
    const QString found = fromS ? QStringLiteral("t") : QStringLiteral("s");
    EuclidSteps table;
    if (given > 0 && given < phi)
        table = InverseSteps(phi, given);
    std::vector<QStringList> cells;
    cells.reserve(table.Rows.size());
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const EuclidRow& r = table.Rows[i];
        cells.push_back({QString::number(i + 1), QString::number(r.Remainder), QString::number(r.FactorOfPhi),
                         QString::number(r.FactorOfX), r.HasQuotient ? QString::number(r.Quotient) : QString()});
    }
    ViewOf(TableEuklid)->SetRows({tr("Nr."), tr("Rest"), tr("Faktor von φ"),
                                  fromS ? tr("Faktor von s") : tr("Faktor von t"), tr("Quotient")},
                                 std::move(cells));
    // Read off the last row: its factor, brought into 0 ... phi - 1.
    const std::int32_t factor = table.Rows.empty() ? 0 : table.Rows.back().FactorOfX;
    SetLine(LabelErgebnis, factor < 0 ? QStringLiteral("%1 = %2 + %3 = %4")
                                            .arg(found, Signed(factor), QString::number(phi),
                                                 QString::number(table.Inverse))
                                      : QStringLiteral("%1 = %2").arg(found, QString::number(table.Inverse)));
    TableEuklid->setAccessibleDescription(LabelPhi->text() + QStringLiteral("; ") + LabelErgebnis->text());
}

void TRechenweg::ShowBlock(int block)
{
    if (!input_.KeyMade)
        return;
    const int count = input_.BlockCount();
    SetLine(LabelBlockAnzahl, count > 0 ? tr("von %1").arg(count) : QString());
    const std::size_t at = std::size_t(std::max(0, block - 1));
    const EncodedBlock* encoded = input_.Blocks && at < input_.Blocks->size() ? &(*input_.Blocks)[at] : nullptr;
    const DecodedGroup* decoded = input_.Groups && at < input_.Groups->size() ? &(*input_.Groups)[at] : nullptr;
    const QStringList titles = {tr("Nr."), tr("Exponent"), tr("Schritt"), tr("Produkt"), tr("mod m")};
    const auto steps = [this](std::int32_t base, std::int32_t exponent) {
        const std::vector<PowerStep> rows = PowerRows(base, exponent, input_.M);
        std::vector<QStringList> cells;
        cells.reserve(rows.size());
        const QString square = tr("quadrieren"), multiply = tr("multiplizieren");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PowerStep& r = rows[i];
            cells.push_back({QString::number(i + 1), QString::number(r.Exponent),
                             r.Kind == PowerStepKind::Square ? square : multiply,
                             QStringLiteral("%1 · %2 = %3")
                                 .arg(QString::number(r.Left), QString::number(r.Right), QString::number(r.Product)),
                             QString::number(r.Remainder)});
        }
        return cells;
    };
    // A table with rows, or instead of it the line that says why there are
    // none (no line at all before anything was encrypted).
    const auto show = [this](QTableView* table, QLabel* empty, bool rows, const QString& note) {
        // The focus does not vanish with the table that goes.
        if (!rows && table->hasFocus())
            SpinBoxBlock->setFocus(Qt::OtherFocusReason);
        table->setVisible(rows);
        SetLine(empty, note);
        empty->setVisible(!rows && !note.isEmpty());
    };
    // Block numbers and codes are the engine's own, in decimal; each lies in
    // 1 ... m - 1.
    bool ok = false;
    const std::int32_t n = encoded ? QString::fromStdString(encoded->Digits).toInt(&ok) : 0;
    if (encoded && ok) {
        ViewOf(TableCodieren)->SetRows(titles, steps(n, input_.S), 2);
        TableCodieren->setAccessibleDescription(
            tr("Block %1: n = %2, s = %3, m = %4, c = %5")
                .arg(QString::number(block), QString::number(n), QString::number(input_.S), QString::number(input_.M),
                     QString::number(encoded->Code)));
        show(TableCodieren, LabelCodierenLeer, true, {});
    } else {
        ViewOf(TableCodieren)->SetRows(titles, {});
        show(TableCodieren, LabelCodierenLeer, false,
             count == 0 ? tr("Mit diesem Schlüssel wurde noch keine Nachricht codiert.")
                        : tr("Dieser Block wurde nicht mit diesem Schlüssel codiert."));
    }
    const std::int32_t c = decoded ? QString::fromStdString(decoded->Code).toInt(&ok) : 0;
    if (input_.PublicOnly()) {
        ViewOf(TableDecodieren)->SetRows(titles, {});
        show(TableDecodieren, LabelDecodierenLeer, false,
             tr("Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t: decodieren kann nur sein Besitzer."));
    } else if (decoded && ok) {
        ViewOf(TableDecodieren)->SetRows(titles, steps(c, input_.T), 2);
        TableDecodieren->setAccessibleDescription(
            tr("Block %1: c = %2, t = %3, m = %4, n' = %5")
                .arg(QString::number(block), QString::number(c), QString::number(input_.T), QString::number(input_.M),
                     QString::fromStdString(decoded->Number)));
        show(TableDecodieren, LabelDecodierenLeer, true, {});
    } else {
        ViewOf(TableDecodieren)->SetRows(titles, {});
        show(TableDecodieren, LabelDecodierenLeer, false,
             count == 0 ? QString() : tr("Dieser Block wurde noch nicht decodiert."));
    }
    // The lines are laid out again only where a block changed them (a
    // received code's group without an encryption): stepping through the
    // blocks of one text moves nothing.
    const QString layout = LabelBlockAnzahl->text() + QLatin1Char('|') +
                           (LabelCodierenLeer->isVisibleTo(this) ? LabelCodierenLeer->text() : QString()) +
                           QLatin1Char('|') +
                           (LabelDecodierenLeer->isVisibleTo(this) ? LabelDecodierenLeer->text() : QString());
    if (layout != laidOut_) {
        laidOut_ = layout;
        PlaceControls();
    }
}

void TRechenweg::SpinBoxBlockChange()
{
    ShowBlock(SpinBoxBlock->value());
}

void TRechenweg::BitBtnSchliessenClick()
{
    close();
}

void ShowRechenweg(tk::TForm* owner, const BlockRecord* record, int block)
{
    // Made the first time it is needed, so that the start costs nothing more.
    if (!Rechenweg)
        Rechenweg = new TRechenweg(owner, record);
    if (block > 0 && block <= Rechenweg->SpinBoxBlock->maximum())
        Rechenweg->SpinBoxBlock->setValue(block);
    Rechenweg->SetFormVisible(true);
}
