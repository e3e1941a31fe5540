#include "AlleBloecke.h"

#include "Main.h"
#include "Rechenweg.h"
#include "Windows1252.h"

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
#include <array>
#include <functional>
#include <string>
#include <utility>

TAlleBloecke* AlleBloecke = nullptr;

// ---------------------------------------------------------------- the record

void BlockRecord::NewKey(const TRivest& engine)
{
    KeyMade = true;
    P = engine.P;
    Q = engine.Q;
    M = engine.M;
    S = engine.S;
    T = engine.T;
    Source = engine.Source;
    Blocks.reset();
    Groups.reset();
    if (AlleBloecke)
        AlleBloecke->ShowRecord(*this);
    if (Rechenweg)
        Rechenweg->ShowRecord(*this);
}

void BlockRecord::Encoded(std::vector<EncodedBlock> blocks)
{
    Blocks = std::make_shared<const std::vector<EncodedBlock>>(std::move(blocks));
    Groups.reset();
    if (AlleBloecke)
        AlleBloecke->ShowRecord(*this);
    if (Rechenweg)
        Rechenweg->ShowRecord(*this);
}

void BlockRecord::Decoded(std::vector<DecodedGroup> groups)
{
    Groups = std::make_shared<const std::vector<DecodedGroup>>(std::move(groups));
    if (AlleBloecke)
        AlleBloecke->ShowRecord(*this);
    if (Rechenweg)
        Rechenweg->ShowRecord(*this);
}

int BlockRecord::Rows() const
{
    const std::size_t blocks = Blocks ? Blocks->size() : 0;
    const std::size_t groups = Groups ? Groups->size() : 0;
    return static_cast<int>(std::max(blocks, groups));
}

namespace {

// ---------------------------------------------------------------- characters

// How each character code shows in the table and in what is copied: as the
// page's fields show it, but a code below 32 (decoding with another key
// gives them, and the codes 30 and 31 can be typed) as its control picture,
// U+2400 plus the code, so that it can be seen and survives the spreadsheet.
const std::array<QString, 256>& ShownCharacters()
{
    static const std::array<QString, 256> shown = [] {
        std::array<QString, 256> table;
        for (int code = 0; code < 256; ++code)
            table[std::size_t(code)] = code < 32 ? QString(QChar(char16_t(0x2400 + code)))
                                                 : FromWindows1252(std::string(1, static_cast<char>(code)));
        return table;
    }();
    return shown;
}

QString Shown(const std::string& bytes)
{
    const auto& shown = ShownCharacters();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const unsigned char code : bytes)
        text += shown[code];
    return text;
}

// The characters' codes with a blank between them: the byte of a
// Windows-1252 character is its code.
QString Codes(const std::string& bytes)
{
    QString text;
    for (const unsigned char code : bytes) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(code);
    }
    return text;
}

QString Latin1(const std::string& digits)
{
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

// A field of the copied text as a spreadsheet reads it back unchanged: one
// with a quote, or with a blank at either end (which a spreadsheet may trim),
// between quotes, each quote inside doubled.
QString SpreadsheetField(const QString& text)
{
    if (!text.contains(QLatin1Char('"')) && !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// ---------------------------------------------------------------- the model

// The record as rows and columns; every text is made when the view asks
// for it, so that a text of 10^5 characters costs nothing until its rows
// are scrolled into view.
class BlockTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : record_.Rows(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : TAlleBloecke::ColumnCount;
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

    // Numbers to the right, so that their digits stand under one another;
    // characters and codes to the left, as they are read.
    static int Alignment(int column)
    {
        const bool number = column == TAlleBloecke::ColNr || column == TAlleBloecke::ColN ||
                            column == TAlleBloecke::ColC || column == TAlleBloecke::ColNBack;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static QString Title(int column)
    {
        switch (column) {
        case TAlleBloecke::ColNr:
            return TAlleBloecke::tr("Nr.");
        case TAlleBloecke::ColZeichen:
            return TAlleBloecke::tr("Zeichen");
        case TAlleBloecke::ColCodes:
            return TAlleBloecke::tr("Codes");
        case TAlleBloecke::ColN:
            return TAlleBloecke::tr("n");
        case TAlleBloecke::ColC:
            return TAlleBloecke::tr("c = n^s mod m");
        case TAlleBloecke::ColNBack:
            return TAlleBloecke::tr("n' = c^t mod m");
        case TAlleBloecke::ColZeichenBack:
            return TAlleBloecke::tr("Zeichen zurück");
        default:
            return {};
        }
    }

    // What a cell shows, from the engine's own figures.
    QString Text(int row, int column) const
    {
        const auto at = [row](const auto& list) { return list && row < int(list->size()) ? &(*list)[std::size_t(row)] : nullptr; };
        const EncodedBlock* block = at(record_.Blocks);
        const DecodedGroup* group = at(record_.Groups);
        switch (column) {
        case TAlleBloecke::ColNr:
            return QString::number(row + 1);
        case TAlleBloecke::ColZeichen:
            return block ? Shown(block->Characters) : QString();
        case TAlleBloecke::ColCodes:
            return block ? Codes(block->Characters) : QString();
        case TAlleBloecke::ColN:
            return block ? Latin1(block->Digits) : QString();
        case TAlleBloecke::ColC:
            return block ? QString::number(block->Code) : group ? Latin1(group->Code) : QString();
        case TAlleBloecke::ColNBack:
            return group ? Latin1(group->Number) : QString();
        case TAlleBloecke::ColZeichenBack:
            return group ? Shown(group->Characters) : QString();
        default:
            return {};
        }
    }

    // The rows as tab-separated lines under a line of the column titles,
    // each line ending in a line break: columns in a spreadsheet.
    QString CopyText(const std::vector<int>& rows) const
    {
        QString text;
        const auto line = [&text](const std::function<QString(int)>& field) {
            for (int column = 0; column < TAlleBloecke::ColumnCount; ++column) {
                if (column > 0)
                    text += QLatin1Char('\t');
                text += SpreadsheetField(field(column));
            }
            text += QLatin1Char('\n');
        };
        line([](int column) { return Title(column); });
        for (const int row : rows)
            line([this, row](int column) { return Text(row, column); });
        return text;
    }

    // Takes the record as it is now. A decoding of the rows shown changes
    // only the last two columns, and the person's place and selection stay;
    // anything else is a new table.
    void Follow(const BlockRecord& record)
    {
        const int rows = record_.Rows();
        if (record.Blocks && record.Blocks == record_.Blocks && record.Rows() == rows) {
            record_ = record;
            if (rows > 0)
                emit dataChanged(index(0, TAlleBloecke::ColNBack), index(rows - 1, TAlleBloecke::ColZeichenBack),
                                 {Qt::DisplayRole});
            return;
        }
        beginResetModel();
        record_ = record;
        endResetModel();
    }

private:
    BlockRecord record_;
};

// ---------------------------------------------------------------- the view

// The table: a view that draws only the rows in sight. Each cell is read by
// a screen reader with its column's title; the arrow keys go from cell to
// cell and Tab leaves the table. Ctrl+C and the context menu copy the
// selected rows, all of them when none is selected.
class BlockTable : public QTableView, public tk::Zoomable {
public:
    BlockTable(QWidget* parent, BlockTableModel* model) : QTableView(parent), model_(model)
    {
        setModel(model);
        verticalHeader()->hide();
        // Rows of one height, which the view then need not measure one by
        // one: 5·10^4 rows cost what 50 do.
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

        auto* copy = new QAction(TAlleBloecke::tr("&Kopieren"), this);
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        connect(copy, &QAction::triggered, this, [this] { Copy(); });
        auto* all = new QAction(TAlleBloecke::tr("Alles &auswählen"), this);
        all->setShortcut(QKeySequence::SelectAll);
        all->setShortcutContext(Qt::WidgetShortcut);
        connect(all, &QAction::triggered, this, [this] { selectAll(); });
        addActions({copy, all});
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // Puts the selected rows, or all, on the clipboard.
    void Copy()
    {
        const int count = model_->rowCount();
        std::vector<int> rows;
        const QItemSelection selection = selectionModel()->selection();
        if (selection.isEmpty()) {
            rows.resize(std::size_t(count));
            for (int row = 0; row < count; ++row)
                rows[std::size_t(row)] = row;
        } else {
            // In the table's order, each row once, however it was selected.
            std::vector<bool> picked(std::size_t(count), false);
            for (const QItemSelectionRange& range : selection)
                for (int row = range.top(); row <= range.bottom(); ++row)
                    picked[std::size_t(row)] = true;
            for (int row = 0; row < count; ++row)
                if (picked[std::size_t(row)])
                    rows.push_back(row);
        }
        QApplication::clipboard()->setText(model_->CopyText(rows));
    }

    // Every column wide enough for the widest figure it can hold, at the
    // font of the zoom now: measured once per column from what its cells
    // can hold, not from the cells, so that a table of 5·10^4 rows costs no
    // more to fit than one of five.
    void FitColumns()
    {
        const QFontMetrics metrics(font());
        int digit = 0;
        for (char16_t d = u'0'; d <= u'9'; ++d)
            digit = std::max(digit, metrics.horizontalAdvance(QString(QChar(d))));
        int character = 0;
        int height = metrics.height();
        for (const QString& c : ShownCharacters()) {
            character = std::max(character, metrics.horizontalAdvance(c));
            height = std::max(height, metrics.boundingRect(c).height());
        }
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        const int rowDigits = int(QString::number(std::max(1, model_->rowCount())).size());
        // A block has at most three characters (the engine's block length)
        // with codes of at most three digits; its number has at most nine
        // digits, a code or a number read back, below m < 2^30, at most ten;
        // ten digits read back in pieces of two or three give at most five
        // characters.
        const int content[ColumnCount] = {
            rowDigits * digit, 3 * character, 9 * digit + 2 * blank, 9 * digit, 10 * digit, 10 * digit, 5 * character,
        };
        // The delegate's margin on either side of the text, the grid line
        // and some air.
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + tk::Scaled(8);
        const QFontMetrics titleMetrics(horizontalHeader()->font());
        const int titleMargins =
            2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + tk::Scaled(8);
        for (int column = 0; column < ColumnCount; ++column)
            setColumnWidth(column, std::max(content[column] + margins,
                                            titleMetrics.horizontalAdvance(BlockTableModel::Title(column)) + titleMargins));
        verticalHeader()->setDefaultSectionSize(height + tk::Scaled(6));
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
        // Where the view takes Ctrl+C before the action does, it copies the
        // same.
        if (event->matches(QKeySequence::Copy)) {
            Copy();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    static constexpr int ColumnCount = TAlleBloecke::ColumnCount;
    BlockTableModel* model_;
};

// The designed client size; the table takes what the key line and the
// close button leave.
constexpr QSize kClient(600, 400);
constexpr int kMargin = 8;
constexpr int kTableTop = 32;
constexpr QSize kButton(89, 25);

BlockTableModel* ModelOf(QTableView* table)
{
    return static_cast<BlockTableModel*>(table->model());
}

BlockTable* ViewOf(QTableView* table)
{
    return static_cast<BlockTable*>(table);
}

} // namespace

// ---------------------------------------------------------------- the window

TAlleBloecke::TAlleBloecke(TFormMain* owner) : tk::TForm(Position::ScreenCenter)
{
    setObjectName(QStringLiteral("AlleBloecke"));
    // A sizeable window, of the dialog kind for the window manager, which
    // then keeps it above the main window it belongs to. Unlike the help
    // window it stays open when the main window takes the focus: a class
    // reads the table while it works the page.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Alle Blöcke"));
    setAccessibleName(tr("Alle Blöcke"));
    SetClientSize(kClient);
    SetOwner(owner);
    // It dies with its main window (which, in the tests, is made anew).
    connect(owner, &QObject::destroyed, [window = QPointer<TAlleBloecke>(this)] { delete window.data(); });

    LabelSchluessel = tk::Named(tk::MakeLabel(Client(), kMargin, kMargin, QString()),
                                QStringLiteral("LabelSchluessel"), tr("Schlüssel"));
    LabelSchluessel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelLeer = tk::Named(tk::MakeLabel(Client(), kMargin, kTableTop, QString()), QStringLiteral("LabelLeer"),
                          tr("Keine Blöcke"));

    auto* table = new BlockTable(Client(), new BlockTableModel(this));
    TableBloecke = tk::Named(table, QStringLiteral("TableBloecke"), tr("Alle Blöcke"));
    TableBloecke->setGeometry(kMargin, kTableTop, kClient.width() - 2 * kMargin,
                              kClient.height() - kTableTop - 2 * kMargin - kButton.height());
    BitBtnSchliessen = tk::MakeCloseButton(
        Client(), QStringLiteral("BitBtnSchliessen"),
        QRect(QPoint(kClient.width() - kMargin - kButton.width(), kClient.height() - kMargin - kButton.height()),
              kButton));
    connect(BitBtnSchliessen, &QPushButton::clicked, this, [this] { BitBtnSchliessenClick(); });
    // Enter or a double click on a row, or the table's menu, shows how that
    // block was computed, step by step.
    auto* steps = new QAction(tr("&Rechenweg dieses Blocks"), TableBloecke);
    steps->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    steps->setShortcutContext(Qt::WidgetShortcut);
    connect(steps, &QAction::triggered, this, [this, owner] {
        if (const QModelIndex current = TableBloecke->currentIndex(); current.isValid())
            ShowRechenweg(owner, current.row() + 1);
    });
    TableBloecke->addAction(steps);
    connect(TableBloecke, &QAbstractItemView::doubleClicked, steps, &QAction::trigger);
    setTabOrder(TableBloecke, BitBtnSchliessen);
    tk::CloseWithEscape(this);

    // The table takes the room the window has; larger than the screen, the
    // window takes the room there is and the table scrolls.
    SetFillsWhenTooLarge(true);
    OnClientResize = [this] { PlaceControls(); };
    // At a zoom step the form puts every control at its designed place
    // times the zoom, and resizes the window only where its size changes:
    // the room is shared out again once the step is done.
    table->OnZoom = [this] {
        QMetaObject::invokeMethod(this, [this] { PlaceControls(); }, Qt::QueuedConnection);
    };
    OnFirstShow = [this] {
        tk::SetCloseIcon(BitBtnSchliessen);
        (TableBloecke->isHidden() ? static_cast<QWidget*>(BitBtnSchliessen) : TableBloecke)
            ->setFocus(Qt::OtherFocusReason);
    };
    // Made while the windows are zoomed, it takes the zoom as the form first
    // sees its controls, from the places just designed.

    ShowRecord(owner->Bloecke);
}

TAlleBloecke::~TAlleBloecke()
{
    if (AlleBloecke == this)
        AlleBloecke = nullptr;
}

void TAlleBloecke::PlaceControls()
{
    const QSize room = Client()->size();
    const int margin = tk::Scaled(kMargin);
    const QSize button = tk::Scaled(kButton);
    BitBtnSchliessen->setGeometry(std::max(margin, room.width() - margin - button.width()),
                                  std::max(margin, room.height() - margin - button.height()), button.width(),
                                  button.height());
    const int top = tk::Scaled(kTableTop);
    TableBloecke->setGeometry(margin, top, std::max(1, room.width() - 2 * margin),
                              std::max(1, BitBtnSchliessen->y() - margin - top));
}

void TAlleBloecke::ShowRecord(const BlockRecord& record)
{
    ModelOf(TableBloecke)->Follow(record);
    // The arrow keys start from the first cell; set now, without selecting
    // it, so that Ctrl+C still copies every row.
    if (QItemSelectionModel* selection = TableBloecke->selectionModel();
        !selection->currentIndex().isValid() && record.Rows() > 0)
        selection->setCurrentIndex(TableBloecke->model()->index(0, 0), QItemSelectionModel::NoUpdate);

    LabelSchluessel->setText(record.KeyMade ? tr("Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5")
                                                  .arg(QString::number(record.P), QString::number(record.Q),
                                                       QString::number(record.M), QString::number(record.S),
                                                       QString::number(record.T))
                                            : QString());
    LabelSchluessel->adjustSize();
    // The key is read with the table, by its description.
    TableBloecke->setAccessibleDescription(LabelSchluessel->text());

    // Before any encoding one line says so, instead of an empty table.
    const bool rows = record.Rows() > 0;
    LabelLeer->setText(record.KeyMade ? tr("Mit diesem Schlüssel wurde noch keine Nachricht codiert.")
                                      : tr("Es wurde noch kein Schlüssel erzeugt und keine Nachricht codiert."));
    LabelLeer->adjustSize();
    LabelLeer->setVisible(!rows);
    if (!rows && TableBloecke->hasFocus())
        BitBtnSchliessen->setFocus(Qt::OtherFocusReason);
    TableBloecke->setVisible(rows);
    ViewOf(TableBloecke)->FitColumns();
}

void TAlleBloecke::BitBtnSchliessenClick()
{
    close();
}
