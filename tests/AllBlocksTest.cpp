// The window "Alle Blöcke": every block of the last encoding as a table,
// against the independent model (tests/reference/model.py, all_blocks) and
// the reference arithmetic; what it copies for a spreadsheet; that it draws
// nothing from the random source; and how it is worked by keys.
#include "UiTestSupport.h"
#include "AlleBloecke.h"
#include "ReferenceMath.h"
#include "UnitRivest.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWindow>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(Language)

namespace {

// The key the key button makes from random state 2, and the text encoded
// with it: blocks of one, two and three characters, codes of two and three
// digits, blanks and quotes at the blocks' edges (model.py, all_blocks).
constexpr quint32 kKeyState = 2;
const char* const kSentence = "Er sagte: \"Grüße!\"";
const char* const kKeyLine = "Schlüssel: p = 17011, q = 27059, m = 460300649, s = 188394067, t = 125215903";

struct BlockRow {
    const char* characters;
    const char* codes;
    const char* n;
    const char* c;
};
const BlockRow kBlocks[] = {
    {"Er", "69 114", "69114", "205349552"},          {" ", "32", "32", "202996141"},
    {"sag", "115 97 103", "11597103", "372714987"}, {"t", "116", "116", "163693608"},
    {"e:", "101 58", "10158", "45522846"},           {" \"", "32 34", "3234", "395739162"},
    {"Grü", "71 114 252", "71114252", "290847417"}, {"ße!", "223 101 33", "22310133", "200837025"},
    {"\"", "34", "34", "279622213"},
};

// The same code decoded with the next key (p 25793, q 20477): other
// characters, among them codes below 32, shown as their control pictures.
struct BackRow {
    const char* number;
    const char* characters;
};
const BackRow kOtherKeyBack[] = {
    {"223026475", "ß␂@K"}, {"142035397", "Ž␃5a"}, {"436726051", "+C␄3"},
    {"236396064", "ì'<@"}, {"160889902", "\u00A0Xc␂"}, {"456440936", "-@(]␆"},
    {"145161484", "‘¡0␄"}, {"162325396", "¢ 5`"}, {"524288648", "4*X@␈"},
};

const QStringList kTitles = {"Nr.", "Zeichen", "Codes", "n", "c = n^s mod m", "n' = c^t mod m", "Zeichen zurück"};

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Characters as the table shows them: a blank as its sign.
QString Shown(const char* text)
{
    return U(text).replace(QLatin1Char(' '), QChar(0x2423));
}

QTableView* Table()
{
    return Find<QTableView>(AlleBloecke, "TableBloecke");
}

QString Cell(int row, int column)
{
    return Table()->model()->index(row, column).data().toString();
}

QStringList RowOf(int row)
{
    QStringList cells;
    for (int column = 0; column < TAlleBloecke::ColumnCount; ++column)
        cells << Cell(row, column);
    return cells;
}

QStringList Titles()
{
    QStringList titles;
    for (int column = 0; column < Table()->model()->columnCount(); ++column)
        titles << Table()->model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// What the window shows instead of the table, or "table" when it shows it.
QString Shows()
{
    if (Table()->isHidden() == Find<QLabel>(AlleBloecke, "LabelLeer")->isHidden())
        return QStringLiteral("table and line at once");
    return Table()->isHidden() ? Find<QLabel>(AlleBloecke, "LabelLeer")->text() : QStringLiteral("table");
}

void Open(TFormMain* form)
{
    Click(form, "SpeedButtonAlleBloecke");
}

// The key button pressed with the random source at `state`.
void MakeKey(TFormMain* form, quint32 state)
{
    RandomState = state;
    Click(form, "SpeedButtonSchluessel");
}

void Encode(TFormMain* form, const QString& message)
{
    form->EditNachricht->setText(message);
    Click(form, "SpeedButtonCodieren");
}

// The rows of the reference sentence as the table shows them, the decode
// columns empty or filled.
QList<QStringList> SentenceRows(bool decoded)
{
    QList<QStringList> rows;
    int nr = 0;
    for (const BlockRow& b : kBlocks)
        rows << QStringList{QString::number(++nr), Shown(b.characters), b.codes, b.n, b.c,
                            decoded ? QString(b.n) : QString(), decoded ? Shown(b.characters) : QString()};
    return rows;
}

QList<QStringList> ShownRows()
{
    QList<QStringList> rows;
    for (int row = 0; row < Table()->model()->rowCount(); ++row)
        rows << RowOf(row);
    return rows;
}

QString Clipboard()
{
    return QApplication::clipboard()->text();
}

} // namespace

class AllBlocksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }
    void cleanup()
    {
        UseLanguage(Language::German);
        tk::SetZoom(100);
    }

    // ---------------------------------------------------------------- the table

    // The same table whenever the window is opened: made late, it shows
    // what happened before; open, it follows every step.
    void tableAgainstTheModel_data()
    {
        QTest::addColumn<int>("openAfter");
        QTest::newRow("opened before the first key") << 0;
        QTest::newRow("opened after the key") << 1;
        QTest::newRow("opened after encoding") << 2;
        QTest::newRow("opened after decoding") << 3;
    }

    void tableAgainstTheModel()
    {
        QFETCH(int, openAfter);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        const auto step = [&](int done, const char* expectShown) {
            if (done == openAfter)
                Open(form.get());
            if (done >= openAfter)
                QCOMPARE(Shows(), U(expectShown));
        };
        step(0, "Es wurde noch kein Schlüssel erzeugt und keine Nachricht codiert.");
        if (openAfter == 0)
            QCOMPARE(Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(), QString());
        MakeKey(form.get(), kKeyState);
        step(1, "Mit diesem Schlüssel wurde noch keine Nachricht codiert.");
        Encode(form.get(), U(kSentence));
        step(2, "table");
        if (openAfter <= 2)
            QCOMPARE(ShownRows(), SentenceRows(false));
        Click(form.get(), "SpeedButtonDecodieren");
        step(3, "table");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), U(kSentence));

        QCOMPARE(Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(), U(kKeyLine));
        QCOMPARE(Titles(), kTitles);
        QCOMPARE(ShownRows(), SentenceRows(true));
        // The page's memo names the same first block.
        QVERIFY(form->Memo->toPlainText().contains("Nachrichtenblock ist dann \"Er\""));
    }

    void newKeyEmptiesTheTableAndDecodingFillsTheCodeColumns()
    {
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        MakeKey(form.get(), kKeyState);
        Encode(form.get(), U(kSentence));
        Open(form.get());
        QCOMPARE(Table()->model()->rowCount(), 9);
        // The next key, made after the encoding (model.py: the next key).
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(Shows(), U("Mit diesem Schlüssel wurde noch keine Nachricht codiert."));
        QCOMPARE(Table()->model()->rowCount(), 0);
        QCOMPARE(Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(),
                 U("Schlüssel: p = 25793, q = 20477, m = 528163261, s = 120656071, t = 139124215"));
        // The old code, decoded with the new key: rows of the code, the
        // number and the characters back alone.
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(Shows(), QStringLiteral("table"));
        QList<QStringList> expected;
        for (int i = 0; i < 9; ++i)
            expected << QStringList{QString::number(i + 1), {}, {}, {}, kBlocks[i].c, kOtherKeyBack[i].number,
                                    Shown(kOtherKeyBack[i].characters)};
        QCOMPARE(ShownRows(), expected);
        // The page shows the same characters, but codes below 32 as they are.
        QString pictures;
        for (const BackRow& b : kOtherKeyBack)
            pictures += U(b.characters);
        QString controls = form->EditDecodiert->text();
        for (QChar& c : controls)
            if (c.unicode() < 32)
                c = QChar(char16_t(0x2400 + c.unicode()));
        QCOMPARE(controls, pictures);
        // A new encoding is a new table, its decode columns empty.
        Encode(form.get(), QStringLiteral("Neu"));
        QVERIFY(Table()->model()->rowCount() >= 1);
        QCOMPARE(Cell(0, TAlleBloecke::ColNBack), QString());
        QCOMPARE(Cell(0, TAlleBloecke::ColZeichenBack), QString());
        QVERIFY(U("Neu").startsWith(Cell(0, TAlleBloecke::ColZeichen)));
    }

    // A text of 10^4 characters: every row recomputed from the block
    // lengths the random source draws and the reference power.
    void tenThousandCharacters()
    {
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        const std::map<QChar, int> codes = {{u'ä', 228}, {u'ö', 246}, {u'ü', 252}, {u'ß', 223}, {u'Ä', 196},
                                            {u'Ü', 220}, {u'€', 128}, {u'«', 171}, {u'»', 187}};
        QString message;
        while (message.size() < 10'000)
            message += U("Falsches Üben von Xylophonmusik quält jeden größeren Zwerg, 1234567890. «Ä€» ");
        message.truncate(10'000);
        const auto code = [&](QChar c) { return c.unicode() < 128 ? int(c.unicode()) : codes.count(c) ? codes.at(c) : -1; };
        // Key p 17011, q 27059 (model.py, state 2).
        const quint64 m = 460300649, s = 188394067;
        MakeKey(form.get(), kKeyState);
        const quint32 drawsFrom = RandomState;
        Encode(form.get(), message);
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        Open(form.get());

        const quint32 after = RandomState;
        RandomState = drawsFrom;
        int row = 0;
        for (int pos = 0; pos < message.size(); ++row) {
            const QString block = message.mid(pos, int(RandomBelow(3)) + 1);
            pos += int(block.size());
            QStringList numbers;
            QString digits;
            for (QChar c : block) {
                QVERIFY2(code(c) > 0, qPrintable(QString(c)));
                numbers << QString::number(code(c));
                digits += QString::number(code(c));
            }
            const QString coded = QString::number(ref::PowMod(digits.toULongLong(), s, m));
            const QString shown = QString(block).replace(QLatin1Char(' '), QChar(0x2423));
            const QStringList expected = {QString::number(row + 1), shown, numbers.join(' '), digits, coded, digits, shown};
            if (RowOf(row) != expected)
                QCOMPARE(RowOf(row), expected); // only a differing row is compared, so that 5000 rows stay quick
        }
        RandomState = after;
        QCOMPARE(Table()->model()->rowCount(), row);
        QVERIFY(row > 10'000 / 3 && row < 10'000 / 1.5);
        KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard().count('\n'), row + 1);
    }

    // ---------------------------------------------------------------- copying

    void copiesTabSeparatedTextForASpreadsheet_data()
    {
        QTest::addColumn<QList<int>>("select"); // rows to select, none for all
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        const QString header = QStringLiteral("Nr.\tZeichen\tCodes\tn\tc = n^s mod m\tn' = c^t mod m\tZeichen zurück\n");
        const QString all = header + U("1\tEr\t69 114\t69114\t205349552\t69114\tEr\n"
                                       "2\t\" \"\t32\t32\t202996141\t32\t\" \"\n"
                                       "3\tsag\t115 97 103\t11597103\t372714987\t11597103\tsag\n"
                                       "4\tt\t116\t116\t163693608\t116\tt\n"
                                       "5\te:\t101 58\t10158\t45522846\t10158\te:\n"
                                       "6\t\" \"\"\"\t32 34\t3234\t395739162\t3234\t\" \"\"\"\n"
                                       "7\tGrü\t71 114 252\t71114252\t290847417\t71114252\tGrü\n"
                                       "8\tße!\t223 101 33\t22310133\t200837025\t22310133\tße!\n"
                                       "9\t\"\"\"\"\t34\t34\t279622213\t34\t\"\"\"\"\n");
        const QString some = header + U("2\t\" \"\t32\t32\t202996141\t32\t\" \"\n"
                                        "6\t\" \"\"\"\t32 34\t3234\t395739162\t3234\t\" \"\"\"\n"
                                        "9\t\"\"\"\"\t34\t34\t279622213\t34\t\"\"\"\"\n");
        for (const char* how : {"Ctrl+C", "context menu"}) {
            QTest::addRow("nothing selected, %s: all rows", how) << QList<int>{} << how << all;
            QTest::addRow("three rows selected, %s: those in order", how) << QList<int>{8, 1, 5} << how << some;
        }
    }

    void copiesTabSeparatedTextForASpreadsheet()
    {
        QFETCH(QList<int>, select);
        QFETCH(QString, how);
        QFETCH(QString, copied);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        MakeKey(FormMain, kKeyState);
        Encode(FormMain, U(kSentence));
        Click(FormMain, "SpeedButtonDecodieren");
        Open(FormMain);
        QVERIFY(WaitUntilActive(AlleBloecke));
        QCOMPARE(QApplication::focusWidget(), Table());
        // Rows picked with the mouse, Ctrl held for each further one.
        for (int row : select) {
            const QRect cell = Table()->visualRect(Table()->model()->index(row, 1));
            QTest::mouseClick(Table()->viewport(), Qt::LeftButton,
                              row == select.first() ? Qt::NoModifier : Qt::ControlModifier, cell.center());
        }
        QApplication::clipboard()->clear();
        if (how == "Ctrl+C") {
            KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        } else {
            // The table's menu, opened by keys with its first entry chosen:
            // Enter takes it.
            QString entry;
            QTimer chooser;
            int ticks = 0;
            QObject::connect(&chooser, &QTimer::timeout, [&entry, &ticks] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                // A menu that chooses nothing is closed after a second.
                if (!menu->activeAction()) {
                    if (++ticks > 100)
                        QTest::keyClick(menu, Qt::Key_Escape);
                    return;
                }
                entry = menu->activeAction()->text();
                QTest::keyClick(menu, Qt::Key_Return);
            });
            chooser.start(10);
            // The menu key, as the window system hands it on: a context menu
            // event for the control that has the focus.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), Table()->mapToGlobal(QPoint()));
            QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
            chooser.stop();
            QTRY_COMPARE(entry, QStringLiteral("&Kopieren"));
        }
        QTRY_COMPARE(Clipboard(), copied);
    }

    void copiesControlPicturesAndEmptyFields()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        MakeKey(FormMain, kKeyState);
        Encode(FormMain, U(kSentence));
        Click(FormMain, "SpeedButtonSchluessel");
        Click(FormMain, "SpeedButtonDecodieren");
        Open(FormMain);
        QVERIFY(WaitUntilActive(AlleBloecke));
        KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = Clipboard().split('\n');
        QCOMPARE(lines.size(), 11); // the header, nine rows and the empty rest after the last line break
        QCOMPARE(lines.value(1), U("1\t\t\t\t205349552\t223026475\tß␂@K"));
        // A non-breaking space at the start is no blank; a blank inside is
        // no reason to quote.
        QCOMPARE(lines.value(5), U("5\t\t\t\t45522846\t160889902\t\u00A0Xc␂"));
        QCOMPARE(lines.value(8), U("8\t\t\t\t200837025\t162325396\t¢ 5`"));
        QCOMPARE(lines.value(9), U("9\t\t\t\t279622213\t524288648\t4*X@␈"));
    }

    // By keys: the arrows move the current cell and select nothing, so
    // Ctrl+C copies every row; Shift with the arrows selects, and Ctrl+C
    // copies those rows; each copy says how many rows it copied. A blank is
    // read by its name and copied as the blank it is. The menu key and
    // Shift+F10 open the context menu with its first entry chosen.
    void arrowsMoveCopiesSayHowManyAndTheMenuOpensByKeys()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        // What a copy says is told after the pause, here on the test's clock.
        TestPause* pause = PauseOnTestClock(FormMain);
        MakeKey(FormMain, kKeyState);
        Encode(FormMain, U(kSentence));
        Open(FormMain);
        QVERIFY(WaitUntilActive(AlleBloecke));
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(Table()->currentIndex(), Table()->model()->index(0, 0));
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_Right);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_End, Qt::ControlModifier);
        KeyIntoWindow(AlleBloecke, Qt::Key_Home, Qt::ControlModifier);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        QCOMPARE(Table()->currentIndex(), Table()->model()->index(1, 0));
        QCOMPARE(Table()->selectionModel()->selectedIndexes(), QModelIndexList());
        QApplication::clipboard()->clear();
        KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard().count('\n'), 10);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(FormMain->Announcer->LastSaid(), QStringLiteral("9 Zeilen kopiert"));
        // The second block is a blank: shown as its sign, read by its name,
        // copied as itself.
        QCOMPARE(Cell(1, TAlleBloecke::ColZeichen), QString(QChar(0x2423)));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
        QCOMPARE(table->tableInterface()->cellAt(1, TAlleBloecke::ColZeichen)->text(QAccessible::Name),
                 QStringLiteral("Leerzeichen"));
        QCOMPARE(table->tableInterface()->cellAt(5, TAlleBloecke::ColZeichen)->text(QAccessible::Name),
                 QStringLiteral("Leerzeichen \""));
        QCOMPARE(table->tableInterface()->cellAt(0, TAlleBloecke::ColZeichen)->text(QAccessible::Name),
                 QStringLiteral("Er"));
        QCOMPARE(Clipboard().split('\n').value(2), U("2\t\" \"\t32\t32\t202996141\t\t"));
        // The sign is drawn from a font that has it (Debian's DejaVu, a
        // dependency of the package: the shipped Liberation Sans has none).
        QTextLayout layout(QString(QChar(0x2423)), Table()->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        QVERIFY2(runs.first().rawFont().supportsCharacter(QChar(0x2423)),
                 qPrintable(runs.first().rawFont().familyName()));
        // Shift with the arrows selects: rows 2 and 3.
        KeyIntoWindow(AlleBloecke, Qt::Key_Down, Qt::ShiftModifier);
        KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard().count('\n'), 3);
        QVERIFY(Clipboard().split('\n').value(1).startsWith(QStringLiteral("2\t")));
        QVERIFY(Clipboard().split('\n').value(2).startsWith(QStringLiteral("3\t")));
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(FormMain->Announcer->LastSaid(), QStringLiteral("2 Zeilen kopiert"));
        // One row.
        KeyIntoWindow(AlleBloecke, Qt::Key_Up, Qt::ShiftModifier);
        KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(FormMain->Announcer->LastSaid(), QStringLiteral("1 Zeile kopiert"));
        // The context menu by keys, its first entry chosen as it opens.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                             std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            QString chosen;
            int menus = 0;
            int ticks = 0;
            QTimer watcher;
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                // A menu that chooses nothing is closed after a second.
                if (!menu->activeAction()) {
                    if (++ticks > 100)
                        QTest::keyClick(menu, Qt::Key_Escape);
                    return;
                }
                ++menus;
                chosen = menu->activeAction()->text();
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            watcher.start(10);
            KeyIntoWindow(AlleBloecke, key, modifiers);
            QTRY_COMPARE(chosen, QStringLiteral("&Kopieren"));
            QTest::qWait(100);
            watcher.stop();
            QCOMPARE(menus, 1);
            QCOMPARE(QApplication::focusWidget(), Table());
        }
    }

    // ---------------------------------------------------------------- the random source

    // The window computes nothing and draws nothing: with it open, the keys
    // and the block lengths are the program's without it.
    void randomSequenceUnchangedWithTheWindowOpen()
    {
        const auto run = [](bool withWindow) {
            auto form = StartMainWindow();
            ScriptedDialogs dialogs;
            if (withWindow)
                Open(form.get());
            QStringList seen;
            for (int n = 0; n < 3; ++n) {
                Click(form.get(), "SpeedButtonSchluessel");
                seen << form->EditP->text() + ' ' + form->EditQ->text() + ' ' + form->EditT->text();
                Encode(form.get(), QStringLiteral("Geheime Botschaft Nr. %1").arg(n));
                Click(form.get(), "SpeedButtonDecodieren");
                seen << form->EditCodiert->text() << form->EditDecodiert->text();
                if (withWindow) {
                    // Read, closed and opened again, as a class does.
                    KeyIntoWindow(AlleBloecke, Qt::Key_C, Qt::ControlModifier);
                    Click(AlleBloecke, "BitBtnSchliessen");
                    Open(form.get());
                }
            }
            seen << QString::number(RandomState);
            return seen;
        };
        const QStringList without = run(false);
        QCOMPARE(without.first(), QStringLiteral("17099 23813 80999563")); // the model's first key
        QCOMPARE(run(true), without);
    }

    // ---------------------------------------------------------------- by keys, and made late

    void madeTheFirstTimeItIsNeeded()
    {
        ProgramWindows windows;
        const auto count = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += dynamic_cast<TAlleBloecke*>(w) != nullptr;
            return n;
        };
        QCOMPARE(count(), 0);
        QVERIFY(!AlleBloecke);
        Open(FormMain);
        QCOMPARE(count(), 1);
        TAlleBloecke* first = AlleBloecke;
        Click(AlleBloecke, "BitBtnSchliessen");
        QVERIFY(!first->isVisible());
        Open(FormMain);
        Open(FormMain);
        QCOMPARE(AlleBloecke, first);
        QCOMPARE(count(), 1);
        // It belongs to the main window, as the about box does.
        QVERIFY(first->windowHandle());
        QCOMPARE(first->windowHandle()->transientParent(), FormMain->windowHandle());
        QVERIFY(first->windowFlags() & Qt::Dialog);
    }

    void workedByKeys()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        QVERIFY(Activate(f));
        // Alt+B belongs to the Rivest page: on the rotor page it does nothing.
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(!AlleBloecke);
        KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->PageControl->currentWidget(), f->TabSheetPgP);
        // A Tab stop right after the decode button.
        f->SpeedButtonDecodieren->setFocus(Qt::TabFocusReason);
        KeyIntoWindow(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->SpeedButtonAlleBloecke);
        QCOMPARE(f->SpeedButtonAlleBloecke->toolTip(), U("Alle Blöcke anzeigen (Alt+B)"));
        QCOMPARE(f->SpeedButtonAlleBloecke->accessibleName(), U("Alle Blöcke anzeigen"));
        QCOMPARE(f->SpeedButtonAlleBloecke->geometry(), QRect(80, 2, 23, 22));
        // Before any encoding the window opens on its close button.
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(AlleBloecke, "BitBtnSchliessen"));
        KeyIntoWindow(AlleBloecke, Qt::Key_Escape);
        QVERIFY(!AlleBloecke->isVisible());

        QVERIFY(Activate(f));
        MakeKey(f, kKeyState);
        Encode(f, U(kSentence));
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        // The focus where it was left; Tab goes on to the table, whose arrow
        // keys go from cell to cell, each read with its column's title.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(AlleBloecke, "BitBtnSchliessen"));
        KeyIntoWindow(AlleBloecke, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Table());
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_Right);
        KeyIntoWindow(AlleBloecke, Qt::Key_Right);
        QCOMPARE(Table()->currentIndex(), Table()->model()->index(1, 2));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), U("Alle Blöcke"));
        QCOMPARE(table->text(QAccessible::Description), U(kKeyLine));
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("32"));
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
        // Made anew for each question; handed to Qt's cache, which then owns
        // them, as a screen reader's bridge does.
        for (QAccessibleInterface* header : headers)
            QAccessible::registerAccessibleInterface(header);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Codes"));
        // Tab leaves the table at once, and Shift+Tab too.
        KeyIntoWindow(AlleBloecke, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(AlleBloecke, "BitBtnSchliessen"));
        KeyIntoWindow(AlleBloecke, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Table());
        KeyIntoWindow(AlleBloecke, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(AlleBloecke, "BitBtnSchliessen"));

        // Unlike the help window it stays open when the main window takes
        // the focus, above it, and the page works on beside it.
        QVERIFY(Activate(f));
        QVERIFY(AlleBloecke->isVisible());
        if (UnderWindowManager()) {
            const QPoint inside = AlleBloecke->geometry().center();
            QVERIFY(f->geometry().contains(inside));
            QTRY_COMPARE(QApplication::topLevelAt(inside), static_cast<QWidget*>(AlleBloecke));
        }
        KeyIntoWindow(f, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(Cell(0, TAlleBloecke::ColZeichenBack), QStringLiteral("Er"));
        // Alt+B brings it to the front again; Escape, wherever the focus is,
        // and the close button hide it.
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        KeyIntoWindow(AlleBloecke, Qt::Key_Escape);
        QVERIFY(!AlleBloecke->isVisible());
        QVERIFY(Activate(f));
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        Click(AlleBloecke, "BitBtnSchliessen");
        QVERIFY(!AlleBloecke->isVisible());
    }

    // Decoding while the window is open fills the last two columns and
    // leaves the person where they were: the cell the arrow keys are on, the
    // rows selected and how far the table is scrolled; back in the window
    // the keys go on from there.
    void decodingKeepsThePlaceAndTheSelection()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        QVERIFY(Activate(f));
        KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->PageControl->currentWidget(), f->TabSheetPgP);
        MakeKey(f, kKeyState);
        QString text;
        for (int n = 1; text.size() < 400; ++n)
            text += QStringLiteral("Block um Block, Zeile %1. ").arg(n);
        Encode(f, text);
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        // It opens on the table.
        QCOMPARE(QApplication::focusWidget(), Table());
        // Down the table a page and more, along the row, then three rows
        // selected.
        KeyIntoWindow(AlleBloecke, Qt::Key_PageDown);
        KeyIntoWindow(AlleBloecke, Qt::Key_PageDown);
        for (int n = 0; n < 3; ++n)
            KeyIntoWindow(AlleBloecke, Qt::Key_Right);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down, Qt::ShiftModifier);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down, Qt::ShiftModifier);
        const QModelIndex place = Table()->currentIndex();
        QVERIFY(place.row() > 10);
        QCOMPARE(place.column(), 3);
        const QModelIndexList selected = Table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 3);
        const int scrolled = Table()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QVERIFY(Cell(place.row(), TAlleBloecke::ColZeichenBack).isEmpty());

        // The person goes back to the page and decodes.
        QVERIFY(Activate(f));
        KeyIntoWindow(f, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(f->EditDecodiert->text(), text);
        QVERIFY(AlleBloecke->isVisible());
        QVERIFY(!Cell(place.row(), TAlleBloecke::ColZeichenBack).isEmpty());
        QCOMPARE(Table()->currentIndex(), place);
        QCOMPARE(Table()->selectionModel()->selectedRows(), selected);
        QCOMPARE(Table()->verticalScrollBar()->value(), scrolled);

        // And on in the window from the same cell, the selection growing
        // from where it was.
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        QCOMPARE(QApplication::focusWidget(), Table());
        KeyIntoWindow(AlleBloecke, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Table()->currentIndex(), Table()->model()->index(place.row() + 1, place.column()));
        QCOMPARE(Table()->selectionModel()->selectedRows().size(), 4);
    }

    // ---------------------------------------------------------------- language and zoom

    void speaksBothLanguages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << Language::German
                                << (kTitles + QStringList{"Alle Blöcke", "Alle Blöcke anzeigen (Alt+B)",
                                                          "Mit diesem Schlüssel wurde noch keine Nachricht codiert.",
                                                          U(kKeyLine), "&Kopieren"});
        QTest::newRow("English") << Language::English
                                 << QStringList{"No.", "Characters", "Codes", "n", "c = n^s mod m", "n' = c^t mod m",
                                                "Characters back", "All blocks", "Show all blocks (Alt+B)",
                                                "No message encrypted with this key pair yet.",
                                                "Key pair: p = 17011, q = 27059, m = 460300649, s = 188394067, "
                                                "t = 125215903",
                                                "&Copy"};
    }

    void speaksBothLanguages()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        UseLanguage(language);
        auto form = StartMainWindow();
        MakeKey(form.get(), kKeyState);
        Open(form.get());
        const QStringList shown = Titles() + QStringList{AlleBloecke->windowTitle(),
                                                         form->SpeedButtonAlleBloecke->toolTip(),
                                                         Find<QLabel>(AlleBloecke, "LabelLeer")->text(),
                                                         Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(),
                                                         Table()->actions().value(0)->text()};
        QCOMPARE(shown, texts);
        for (QWidget* w : AlleBloecke->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    // The widest figures a column can hold: blocks of three wide characters
    // and of three three-digit codes, ten-digit codes (m above 10^9), and a
    // decoding with another key that reads five characters, control
    // pictures among them, back from a code.
    void columnsHoldTheirFiguresAtEveryZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("zoomFirst");
        for (int step : tk::kZoomSteps) {
            QTest::addRow("%d %%, zoomed with the window open", step) << step << false;
            QTest::addRow("%d %%, opened zoomed", step) << step << true;
        }
    }

    void columnsHoldTheirFiguresAtEveryZoom()
    {
        QFETCH(int, percent);
        QFETCH(bool, zoomFirst);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        if (zoomFirst)
            tk::SetZoom(percent);
        Open(FormMain);
        QVERIFY(QTest::qWaitForWindowExposed(AlleBloecke));
        if (!zoomFirst)
            tk::SetZoom(percent);
        QTableView* table = Table();
        QCOMPARE(table->font().pixelSize(), tk::ScaledFontPixels(11));
        const auto everyFigureFits = [table] {
            QApplication::processEvents(); // the room is shared out once a zoom step is done
            const QFontMetrics metrics(table->font());
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            QStringList cut;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                for (int column = 0; column < TAlleBloecke::ColumnCount; ++column) {
                    const QString text = Cell(row, column);
                    if (metrics.horizontalAdvance(text) + margins >= table->columnWidth(column))
                        cut << QStringLiteral("%1 (%2 px wide)").arg(text).arg(table->columnWidth(column));
                }
            const QFontMetrics titleMetrics(table->horizontalHeader()->font());
            for (int column = 0; column < TAlleBloecke::ColumnCount; ++column)
                if (titleMetrics.horizontalAdvance(Titles().at(column)) + margins >= table->columnWidth(column))
                    cut << Titles().at(column);
            if (table->rowHeight(0) < metrics.height())
                cut << QStringLiteral("rows of %1 px").arg(table->rowHeight(0));
            // The table and the close button lie in the window's room.
            const QRect room = AlleBloecke->Client()->rect();
            const QRect close = Find<QWidget>(AlleBloecke, "BitBtnSchliessen")->geometry();
            if (!room.contains(table->geometry()) || !room.contains(close) || table->geometry().bottom() >= close.y())
                cut << QStringLiteral("the table or the close button outside the room");
            return cut;
        };
        // A key whose m is above 10^9 (the memo's longest explanation):
        // codes of ten digits, and blocks of three wide characters.
        const QString wide = U("ŒŒŒ———………‰‰‰WWWmmm@@@ÆÆÆÿÿÿ");
        MakeKey(FormMain, 215392);
        Encode(FormMain, wide);
        Click(FormMain, "SpeedButtonDecodieren");
        QVERIFY(table->model()->rowCount() >= 9);
        QStringList cut = everyFigureFits();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        bool tenDigits = false;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            tenDigits = tenDigits || Cell(row, TAlleBloecke::ColC).size() == 10;
        QVERIFY(tenDigits);
        // Decoded with another key: up to five characters read back from a
        // code, control pictures among them. The key from random state 605
        // has an m above every code of the first (model.py), so that each
        // group lies below m, as a received code must.
        MakeKey(FormMain, 605);
        Click(FormMain, "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        cut = everyFigureFits();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        int longest = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            longest = std::max(longest, int(Cell(row, TAlleBloecke::ColZeichenBack).size()));
        QVERIFY(longest >= 4);
    }
};

UI_TEST_MAIN(AllBlocksTest)
#include "AllBlocksTest.moc"
