#include "AlleBloecke.h"


#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

TAlleBloecke* AlleBloecke = nullptr;

namespace {

// ---------------------------------------------------------------- the view

// Draws a cell as Qt's item views do, but a blank's sign lighter than the
// characters beside it, so that it reads as a mark, not as a character.
class BlockDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!opt.text.contains(QChar(BlockRecord::kBlankSign))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        room.adjust(margin, 0, -margin, 0);
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor ink = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        QColor light = ink;
        light.setAlphaF(0.4);
        painter->save();
        painter->setFont(opt.font);
        const QFontMetrics metrics(opt.font);
        int x = room.left();
        for (const QChar c : text) {
            painter->setPen(c == QChar(BlockRecord::kBlankSign) ? light : ink);
            painter->drawText(QRect(x, room.top(), room.right() - x + 1, room.height()),
                              int(Qt::AlignLeft | Qt::AlignVCenter), QString(c));
            x += metrics.horizontalAdvance(c);
        }
        painter->restore();
    }
};

// The table: a view that draws only the rows in sight. Each cell is read by
// a screen reader with its column's title; the arrow keys go from cell to
// cell and Tab leaves the table. Ctrl+C and the context menu copy the
// selected rows, all of them when none is selected.
class BlockTable : public QTableView, public tk::Zoomable {
public:
    BlockTable(QWidget* parent, BlockRecord* model) : QTableView(parent), model_(model)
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
        setItemDelegate(new BlockDelegate(this));

        // The table's two commands, with their keys while it has the focus;
        // its context menu offers them.
        tk::MakeCommand(this, QStringLiteral("ActionKopieren"), TAlleBloecke::tr("&Kopieren"),
                        {QKeySequence(QKeySequence::Copy)}, Qt::WidgetShortcut, [this] { Copy(); });
        tk::MakeCommand(this, QStringLiteral("ActionAllesAuswaehlen"), TAlleBloecke::tr("Alles &auswählen"),
                        {QKeySequence(QKeySequence::SelectAll)}, Qt::WidgetShortcut, [this] { selectAll(); });
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

    // Told how many rows each copy put on the clipboard.
    std::function<void(int)> OnCopied;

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
        if (OnCopied)
            OnCopied(int(rows.size()));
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
        for (const QString& c : BlockRecord::ShownCharacters()) {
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
                                            titleMetrics.horizontalAdvance(BlockRecord::Title(column)) + titleMargins));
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
        // The menu key and Shift+F10 open the context menu at the current
        // cell.
        if (event->key() == Qt::Key_Menu ||
            (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
            const QRect cell = visualRect(currentIndex());
            const QPoint at = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
            contextMenuEvent(&menu);
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        menu.addActions(actions());
        // Opened by keys, the menu's first command is chosen at once: a
        // screen reader then says the menu has opened, and Enter copies.
        if (event->reason() == QContextMenuEvent::Keyboard)
            QMetaObject::invokeMethod(
                &menu, [&menu] { menu.setActiveAction(menu.actions().value(0)); }, Qt::QueuedConnection);
        menu.exec(event->globalPos());
        event->accept();
    }

    // The arrow keys, Home, End and the page keys move the current cell
    // and select nothing; with Shift they select as Qt's views do, from the
    // cell where the moving began.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        if (event && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                if (!(key->modifiers() & Qt::ShiftModifier))
                    return QItemSelectionModel::NoUpdate;
                break;
            default:
                break;
            }
        }
        return QTableView::selectionCommand(index, event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        // Once the screen reader has been told of the table, it hears where
        // in it the focus is: the current cell (the first on opening),
        // told as focused as when the arrow keys move it.
        QMetaObject::invokeMethod(this, [this] { TellCurrentCell(); }, Qt::QueuedConnection);
    }

private:
    void TellCurrentCell()
    {
        const QModelIndex current = currentIndex();
        if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
            return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

public:

private:
    static constexpr int ColumnCount = BlockColumns::ColumnCount;
    BlockRecord* model_;
};

// The designed client size; the table takes what the key line and the
// close button leave.
constexpr QSize kClient(600, 400);
constexpr int kMargin = 8;
constexpr int kTableTop = 32;
constexpr QSize kButton(89, 25);

BlockTable* ViewOf(QTableView* table)
{
    return static_cast<BlockTable*>(table);
}

} // namespace

// ---------------------------------------------------------------- the window

TAlleBloecke::TAlleBloecke(tk::TForm* owner, BlockRecord* record, tk::TAnnouncer* announcer)
    : tk::TForm(Position::ScreenCenter), record_(record)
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

    auto* table = new BlockTable(Client(), record);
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
    connect(steps, &QAction::triggered, this, [this] {
        if (const QModelIndex current = TableBloecke->currentIndex(); current.isValid() && OnBlockSteps)
            OnBlockSteps(current.row() + 1);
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
    table->OnCopied = [announcer](int rows) {
        announcer->Say(rows == 1 ? tr("1 Zeile kopiert") : tr("%1 Zeilen kopiert").arg(rows));
    };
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

    // The table follows the record by itself; the lines above and instead
    // of it follow it here.
    connect(record, &QAbstractItemModel::modelReset, this, [this] { ShowRecord(); });
    connect(record, &QAbstractItemModel::dataChanged, this, [this] { ShowRecord(); });
    ShowRecord();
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

void TAlleBloecke::ShowRecord()
{
    const BlockRecord& record = *record_;
    // The arrow keys start from the first cell; set now, without selecting
    // it, so that Ctrl+C still copies every row.
    if (QItemSelectionModel* selection = TableBloecke->selectionModel();
        !selection->currentIndex().isValid() && record.Rows() > 0)
        selection->setCurrentIndex(TableBloecke->model()->index(0, 0), QItemSelectionModel::NoUpdate);

    if (!record.KeyMade)
        LabelSchluessel->setText(QString());
    else if (record.PublicOnly)
        LabelSchluessel->setText(tr("Öffentlicher Schlüssel: m = %1, s = %2")
                                     .arg(QString::number(record.M), QString::number(record.S)));
    else
        LabelSchluessel->setText(tr("Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5")
                                     .arg(QString::number(record.P), QString::number(record.Q),
                                          QString::number(record.M), QString::number(record.S),
                                          QString::number(record.T)));
    LabelSchluessel->adjustSize();
    // The key is read with the table, by its description, and with the
    // window as it comes to the front (a screen reader that goes on to the
    // table's first cell at once reads the table's name alone).
    TableBloecke->setAccessibleDescription(LabelSchluessel->text());
    setAccessibleDescription(LabelSchluessel->text());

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
