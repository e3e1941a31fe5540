// The main window and the Enigma page, driven through the real widgets.
// Expected rotor figures come from the independent model in
// tests/reference/model.py.
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"
#include "UnitEnigma.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>


namespace {

const QStringList kStartTables = {"JQDXENWRUTASMOLIZVKBGHYCPF", "KIYUZHXWTNEBFPCOLGQJMRDSAV",
                                  "OGRZDYCLIWBJUNMETAXFKQVHSP"};

QString Column(tk::TStringGrid* grid, int col)
{
    QString s;
    for (int r = 0; r < 26; ++r)
        s += grid->Cell(col, r);
    return s;
}

// What the machine itself holds in rotor i + 1.
QString EngineRotor(int i)
{
    const auto& r = EnigmaEngine->Rotors[i];
    return QString::fromLatin1(r.data(), 26);
}

// A table turned by `steps` rows: each step moves every letter one row up,
// and row A's letter to row Z.
QString Turned(const QString& table, qsizetype steps)
{
    steps %= table.size();
    return table.mid(steps) + table.left(steps);
}

// The rows of the signal of Q, the first key from the start position
// (tests/reference/model.py, "rows of Q"): where it enters rotors 1, 2 and 3,
// where it leaves the reflector, and where it comes back through rotors 2
// and 1 to lamp S.
constexpr int kRowsOfQ[6] = {17, 26, 22, 5, 11, 19};

// The text of one of the page's message fields, found by its name.
QString Text(QWidget* root, const char* name)
{
    auto* field = dynamic_cast<tk::TTextField*>(Find(root, name));
    if (!field)
        qFatal("%s is not a message field", name);
    return field->text();
}

// What the person sees of a widget at (x, y): its rendered pixel.
QColor Seen(QWidget* w, int x, int y)
{
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(x * dpr), int(y * dpr));
}

bool IsBlack(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

} // namespace

class EnigmaPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void startUpShowsTheModelsRotorsAndPosition()
    {
        auto form = StartMainWindow();
        tk::TStringGrid* grids[3] = {form->StringGridWalze1, form->StringGridWalze2, form->StringGridWalze3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Column(grids[i], 0), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
            QCOMPARE(Column(grids[i], 1), kStartTables[i]);
        }
        QCOMPARE(form->EditKonstellation->text(), QStringLiteral("JKO"));
        QVERIFY(form->NewMessage);
        QVERIFY(!form->KeyCreated);
        QCOMPARE(form->LastLamp, '\0');
        QCOMPARE(form->PageControl->currentWidget(), form->TabSheetEnigma);
        QCOMPARE(form->PageControl->tabText(0), QStringLiteral("Enigma ohne Steckbrett"));
        QCOMPARE(form->PageControl->tabText(1), QStringLiteral("Rivest-Schema"));
        // A second start shows the same tables.
        auto again = StartMainWindow();
        QCOMPARE(Column(again->StringGridWalze3, 1), kStartTables[2]);
    }

    void typingThenReturningToTheStartDecodes()
    {
        auto form = StartMainWindow();
        TypeOnKeyboard(form.get(), "HALLOWELT");
        QCOMPARE(Text(form.get(), "EditTastatur"), QStringLiteral("HALLOWELT"));
        QCOMPARE(Text(form.get(), "EditLampen"), QStringLiteral("PXSUMTZJQ"));
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(Text(form.get(), "EditLampenKopie"), QStringLiteral("PXSUMTZJQ"));
        QCOMPARE(Text(form.get(), "EditTastatur"), QString());
        QCOMPARE(Text(form.get(), "EditLampen"), QString());
        QCOMPARE(Column(form->StringGridWalze1, 1), kStartTables[0]);
        TypeOnKeyboard(form.get(), Text(form.get(), "EditLampenKopie"));
        QCOMPARE(Text(form.get(), "EditLampen"), QStringLiteral("HALLOWELT"));
    }

    void firstKeyChangesNoTableAndLaterKeysRefreshWhatMoved()
    {
        auto form = StartMainWindow();
        Click(form.get(), "SpeedButtonA");
        QCOMPARE(Column(form->StringGridWalze1, 1), kStartTables[0]);
        QCOMPARE(Text(form.get(), "EditLampen").size(), 1);
        // Through the first move of rotor 3 (key 677), every table always
        // shows its rotor; rotor 2 moves at key 27, rotor 3 at key 677.
        tk::TStringGrid* grids[3] = {form->StringGridWalze1, form->StringGridWalze2, form->StringGridWalze3};
        QString previous[3] = {kStartTables[0], kStartTables[1], kStartTables[2]};
        for (int key = 2; key <= 677; ++key) {
            form->KeyboardButtons[key % 26]->click();
            // Before key k rotor 1 has moved k - 1 times, rotor 2 once for
            // every 26 of those, rotor 3 once for every 676.
            const int moves[3] = {key - 1, (key - 1) / 26, (key - 1) / 676};
            for (int i = 0; i < 3; ++i) {
                const QString shown = Column(grids[i], 1);
                QCOMPARE(shown, Turned(kStartTables[i], moves[i]));
                const bool moved = shown != previous[i];
                const bool expected = i == 0 || (i == 1 && (key - 1) % 26 == 0) || (i == 2 && (key - 1) % 676 == 0);
                if (moved != expected)
                    QFAIL(qPrintable(QStringLiteral("key %1: table %2 moved=%3").arg(key).arg(i + 1).arg(moved)));
                previous[i] = shown;
            }
        }
    }

    void lampsAreLitOneAtATime()
    {
        auto form = StartMainWindow();
        tk::TDrawGrid* lamps = form->DrawGridLampen;
        const auto lampColour = [&](char letter) {
            const int row = letter <= 'M' ? 0 : 1;
            const int col = letter <= 'M' ? letter - 'A' : letter - 'N';
            const QRect cell = lamps->CellRect(col, row);
            // The grid's client area starts inside its frame.
            return Seen(lamps, lamps->contentsRect().left() + cell.left() + 1,
                        lamps->contentsRect().top() + cell.top() + 1);
        };
        TypeOnKeyboard(form.get(), "H");
        const char first = form->EditLampen->text().at(0).toLatin1();
        QCOMPARE(first, 'P');
        QCOMPARE(lampColour('P'), tk::clRed);
        TypeOnKeyboard(form.get(), "A");
        const char second = form->EditLampen->text().at(1).toLatin1();
        QCOMPARE(lampColour(second), tk::clRed);
        QCOMPARE(lampColour(first), tk::clWhite);
        int lit = 0;
        for (char c = 'A'; c <= 'Z'; ++c)
            lit += lampColour(c) == tk::clRed;
        QCOMPARE(lit, 1);

        // The cells of M and N: row 0 column 12, row 1 column 0.
        form->DrawLamp('M', true);
        form->DrawLamp('N', true);
        QCOMPARE(lamps->Canvas()->Pixel(12 * 21 + 1, 1), tk::clRed);
        QCOMPARE(lamps->Canvas()->Pixel(1, 25 + 1), tk::clRed);
        form->DrawLamp('M', false);
        form->DrawLamp('N', false);

        // A lit lamp stays when the window is hidden and shown again.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(lampColour(second), tk::clRed);

        // A new message unlights it.
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(lampColour(second), tk::clWhite);
    }

    // A lit lamp shows its letter, dark on red, inside its own cell; every
    // other cell stays white and empty. Each lamp is lit by the first key of
    // a fresh window, the key whose lamp it is (tests/reference/model.py,
    // "each key typed first"), and no two lamps show the same picture.
    void litLampShowsItsLetter()
    {
        const QString lamps = QStringLiteral("IYMZWKVPALFJCUXHSTQRNGEOBD"); // lamp of key A..Z
        const auto isDark = [](QColor c) { return c.red() < 128 && c.green() < 80 && c.blue() < 80; };
        const auto isWhite = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        QStringList pictures;
        for (char lamp = 'A'; lamp <= 'Z'; ++lamp) {
            const QString key(QChar(char16_t(u'A' + lamps.indexOf(QChar::fromLatin1(lamp)))));
            const QByteArray where = QByteArray("lamp ") + lamp + " lit by key " + key.toLatin1();
            auto form = StartMainWindow();
            TypeOnKeyboard(form.get(), key);
            QVERIFY2(form->EditLampen->text() == QString(QChar::fromLatin1(lamp)), where.constData());
            tk::TDrawGrid* grid = form->DrawGridLampen;
            const QImage seen = grid->grab().toImage();
            const qreal dpr = seen.devicePixelRatio();
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < 13; ++col) {
                    const char letter = char('A' + row * 13 + col);
                    const QRect cell = grid->CellRect(col, row).translated(grid->contentsRect().topLeft());
                    const QRect pixels(QPoint(int(cell.left() * dpr), int(cell.top() * dpr)), cell.size() * dpr);
                    int dark = 0, red = 0, white = 0;
                    QString picture;
                    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                        for (int x = pixels.left(); x <= pixels.right(); ++x) {
                            const QColor c = seen.pixelColor(x, y);
                            dark += isDark(c);
                            red += c == tk::clRed;
                            white += isWhite(c);
                            picture += isDark(c) ? '#' : '.';
                        }
                    }
                    const QByteArray cellName = where + ", cell " + letter;
                    if (letter == lamp) {
                        // A capital of 13 px, bold, covers far more than a
                        // dozen pixels, and leaves most of the cell red.
                        QVERIFY2(dark >= 12, cellName.constData());
                        QVERIFY2(red > pixels.width() * pixels.height() / 2, cellName.constData());
                        pictures << picture;
                    } else {
                        QVERIFY2(white == pixels.width() * pixels.height(), cellName.constData());
                    }
                }
            }
        }
        QCOMPARE(int(QSet<QString>(pictures.begin(), pictures.end()).size()), 26);
    }

    void signalPathIsDrawnFromTheDisplayRows()
    {
        auto form = StartMainWindow();
        QVERIFY(!form->ImageWalze1->HasCanvas());
        TypeOnKeyboard(form.get(), "Q");
        const struct {
            int EntryRow1, EntryRow2, EntryRow3, ReflectRow, ReturnRow2, ReturnRow1;
        } e = {kRowsOfQ[0], kRowsOfQ[1], kRowsOfQ[2], kRowsOfQ[3], kRowsOfQ[4], kRowsOfQ[5]};
        const auto centre = [](int row) { return (row - 1) * 16 + 8; };
        struct Check {
            tk::TImage* image;
            int x, y;
        };
        // Horizontal legs near both edges, vertical legs at 14/18 (narrow
        // images, forward/back) and at 50 (reflector).
        const Check black[] = {
            {form->ImageWalze1, 1, centre(e.EntryRow1)},   {form->ImageWalze1, 14, centre(e.EntryRow1)},
            {form->ImageWalze1, 31, centre(e.EntryRow2)},  {form->ImageWalze1, 18, centre(e.ReturnRow1)},
            {form->ImageWalze1, 31, centre(e.ReturnRow2)}, {form->ImageWalze2, 1, centre(e.EntryRow2)},
            {form->ImageWalze2, 31, centre(e.EntryRow3)},  {form->ImageWalze2, 1, centre(e.ReturnRow2)},
            {form->ImageWalze2, 31, centre(e.ReflectRow)}, {form->ImageReflektor, 1, centre(e.EntryRow3)},
            {form->ImageReflektor, 50, centre(e.EntryRow3)}, {form->ImageReflektor, 50, centre(e.ReflectRow)},
            {form->ImageReflektor, 1, centre(e.ReflectRow)},
        };
        for (const Check& c : black) {
            QVERIFY2(IsBlack(c.image->Canvas()->Pixel(c.x, c.y)),
                     qPrintable(c.image->objectName() + QStringLiteral(" at %1,%2").arg(c.x).arg(c.y)));
            QVERIFY(IsBlack(Seen(c.image, c.x, c.y)));
        }
        // Each leg is exactly where its row puts it: the pen is 2 px wide,
        // so a horizontal leg at a row centre y paints the rows y-1 and y and
        // neither row next to them, and a vertical leg at x the columns x-1
        // and x. Read across each leg, on the canvas and as shown: '#' black,
        // '.' the image's background.
        struct Leg {
            tk::TImage* image;
            int x, y;
            bool horizontal;
        };
        const auto Across = [](const QImage& image, const Leg& leg) {
            const qreal dpr = image.devicePixelRatio();
            QString seen;
            for (int d = -2; d <= 1; ++d) {
                const int x = leg.horizontal ? leg.x : leg.x + d;
                const int y = leg.horizontal ? leg.y + d : leg.y;
                const QColor c = image.pixelColor(int(x * dpr), int(y * dpr));
                seen += IsBlack(c) ? '#' : c == tk::clBtnFace ? '.' : '?';
            }
            return seen;
        };
        QList<Leg> legs = {
            // Horizontal legs near the edges, clear of the vertical legs.
            {form->ImageWalze1, 1, centre(e.EntryRow1), true},     {form->ImageWalze1, 31, centre(e.EntryRow2), true},
            {form->ImageWalze1, 1, centre(e.ReturnRow1), true},    {form->ImageWalze1, 31, centre(e.ReturnRow2), true},
            {form->ImageWalze2, 1, centre(e.EntryRow2), true},     {form->ImageWalze2, 31, centre(e.EntryRow3), true},
            {form->ImageWalze2, 1, centre(e.ReturnRow2), true},    {form->ImageWalze2, 31, centre(e.ReflectRow), true},
            {form->ImageReflektor, 1, centre(e.EntryRow3), true},  {form->ImageReflektor, 30, centre(e.EntryRow3), true},
            {form->ImageReflektor, 1, centre(e.ReflectRow), true}, {form->ImageReflektor, 30, centre(e.ReflectRow), true},
        };
        // Vertical legs, read 4 px below the upper of their two rows, where
        // no horizontal leg runs.
        const auto vertical = [&](tk::TImage* image, int x, int fromRow, int toRow) {
            if (fromRow != toRow)
                legs.append({image, x, centre(qMin(fromRow, toRow)) + 4, false});
        };
        vertical(form->ImageWalze1, 14, e.EntryRow1, e.EntryRow2);
        vertical(form->ImageWalze1, 18, e.ReturnRow1, e.ReturnRow2);
        vertical(form->ImageWalze2, 14, e.EntryRow2, e.EntryRow3);
        vertical(form->ImageWalze2, 18, e.ReturnRow2, e.ReflectRow);
        vertical(form->ImageReflektor, 50, e.EntryRow3, e.ReflectRow);
        for (const Leg& leg : legs) {
            const QByteArray where = QStringLiteral("%1 %2 at %3,%4")
                                         .arg(leg.image->objectName(), leg.horizontal ? "row" : "column")
                                         .arg(leg.x)
                                         .arg(leg.y)
                                         .toLatin1();
            const QString drawn = Across(leg.image->Canvas()->Bitmap(), leg);
            const QString shown = Across(leg.image->grab().toImage(), leg);
            QVERIFY2(drawn == QLatin1String(".##."), (where + " drawn " + drawn.toLatin1()).constData());
            QVERIFY2(shown == QLatin1String(".##."), (where + " shown " + shown.toLatin1()).constData());
        }
        // The reflector's U is open towards rotor table 3: nothing right of x = 52.
        QCOMPARE(form->ImageReflektor->Canvas()->Pixel(70, centre(e.EntryRow3)), tk::clBtnFace);
        // The vertical legs of the way there and back are apart.
        const int middle = (centre(e.EntryRow2) + centre(e.EntryRow1)) / 2;
        if (e.EntryRow1 != e.EntryRow2)
            QVERIFY(IsBlack(form->ImageWalze1->Canvas()->Pixel(14, middle)));

        // A new message leaves the path of the last key in place.
        const QImage before = form->ImageWalze2->Canvas()->Bitmap();
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(form->ImageWalze2->Canvas()->Bitmap(), before);
    }

    // A key's path replaces the one before it: after the second key of a
    // message the images show what they show when that key, at the same
    // rotor position, is the first a window draws.
    void signalPathShowsOnlyTheLastKey()
    {
        const auto Paths = [](TFormMain* form) {
            return QList<QImage>{form->ImageWalze1->Canvas()->Bitmap(), form->ImageWalze2->Canvas()->Bitmap(),
                                 form->ImageReflektor->Canvas()->Bitmap()};
        };
        QList<QImage> firstKey, secondKey;
        {
            auto form = StartMainWindow();
            TypeOnKeyboard(form.get(), "Q");
            firstKey = Paths(form.get());
            TypeOnKeyboard(form.get(), "W");
            secondKey = Paths(form.get());
        }
        // The second key found rotor 1 one step on: its second letter in row A.
        const QString stepped = QString(kStartTables[0].at(1)) + kStartTables[1].at(0) + kStartTables[2].at(0);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        dialogs.answers = {{true, stepped}};
        Click(form.get(), "SpeedButtonNeu");
        TypeOnKeyboard(form.get(), "W");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        const QList<QImage> alone = Paths(form.get());
        const char* names[] = {"ImageWalze1", "ImageWalze2", "ImageReflektor"};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(secondKey[i] == alone[i], names[i]);
        // Q and W enter rotor 1 at different rows, so the first key's path
        // would show if it were left.
        QVERIFY(firstKey[0] != alone[0]);
    }

    void startPositionDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("valid");
        // HALLO typed from the position the dialog leaves: the entry, or
        // MNO, given when a refused entry is asked again
        // (tests/reference/model.py, "HALLO typed from").
        QTest::addColumn<QString>("hallo");
        const QString fromMNO = QStringLiteral("PTPDR");
        QTest::newRow("three capitals") << "QWE" << true << "MJJWN";
        QTest::newRow("three equal A") << "AAA" << true << "YWMKP";
        QTest::newRow("three equal Z") << "ZZZ" << true << "CDPMQ";
        QTest::newRow("small letters") << "abc" << false << fromMNO;
        QTest::newRow("two capitals") << "AB" << false << fromMNO;
        QTest::newRow("four capitals") << "ABCD" << false << fromMNO;
        QTest::newRow("digit between") << "A1B" << false << fromMNO;
        QTest::newRow("blank between") << "A B" << false << fromMNO;
        QTest::newRow("empty") << "" << false << fromMNO;
        QTest::newRow("blank before") << " ABC" << false << fromMNO;
        QTest::newRow("blank after") << "ABC " << false << fromMNO;
        QTest::newRow("umlaut") << "ÄBC" << false << fromMNO;
        QTest::newRow("bracket after Z") << "AB[" << false << fromMNO;
    }

    // The dialogs seen and the state left are checked in full, so a refused
    // entry that got through fails here by what it left: an error box naming
    // the engine's refusal ("Fehler|..."), a dialog not asked again, rotors
    // not where the entry put them.
    void startPositionDialog()
    {
        QFETCH(QString, entry);
        QFETCH(bool, valid);
        QFETCH(QString, hallo);
        auto form = StartMainWindow();
        TypeOnKeyboard(form.get(), "TEST");
        ScriptedDialogs dialogs;
        dialogs.answers = {{true, entry}};
        if (!valid)
            dialogs.answers.push_back({true, "MNO"});
        Click(form.get(), "SpeedButtonNeu");
        const QStringList messages =
            valid ? QStringList{} : QStringList{"Fehler|Ungültige Eingabe - drei Großbuchstaben eingeben"};
        QCOMPARE(dialogs.messagesSeen, messages);
        const QString asked = QStringLiteral("Walzenkonstellation festlegen|Anfangskonstellation der Walzen festlegen|ABC");
        const QStringList inputs = valid ? QStringList{asked} : QStringList{asked, asked};
        QCOMPARE(dialogs.inputsSeen, inputs);
        QVERIFY2(dialogs.answers.empty(), "a dialog the entry should have led to did not open");
        const QString position = valid ? entry : QStringLiteral("MNO");
        QCOMPARE(form->EditKonstellation->text(), position);
        // Each rotor's start-up table, turned until the position's letter
        // stands in row A: shown, and held by the machine.
        tk::TStringGrid* grids[3] = {form->StringGridWalze1, form->StringGridWalze2, form->StringGridWalze3};
        for (int i = 0; i < 3; ++i) {
            const QString turned = Turned(kStartTables[i], kStartTables[i].indexOf(position.at(i)));
            QCOMPARE(Column(grids[i], 1), turned);
            QCOMPARE(EngineRotor(i), turned);
        }
        QCOMPARE(form->EditTastatur->text(), QString());
        QCOMPARE(form->EditLampen->text(), QString());
        // TEST from the start position: tests/reference/model.py.
        QCOMPARE(form->EditLampenKopie->text(), QStringLiteral("RJLB"));
        QVERIFY(form->NewMessage);
        // The machine codes from what the tables show.
        TypeOnKeyboard(form.get(), "HALLO");
        QCOMPARE(form->EditLampen->text(), hallo);
    }

    void cancellingTheDialogChangesNothing()
    {
        auto form = StartMainWindow();
        TypeOnKeyboard(form.get(), "ABC");
        const QString tables = Column(form->StringGridWalze1, 1);
        const QString coded = form->EditLampen->text();
        ScriptedDialogs dialogs;
        dialogs.answers = {{true, "abc"}, {false, ""}};
        Click(form.get(), "SpeedButtonNeu");
        QCOMPARE(dialogs.messagesSeen.size(), 1);
        QCOMPARE(form->EditTastatur->text(), QStringLiteral("ABC"));
        QCOMPARE(form->EditLampen->text(), coded);
        QCOMPARE(Column(form->StringGridWalze1, 1), tables);
        QCOMPARE(form->EditKonstellation->text(), QStringLiteral("JKO"));
        QVERIFY(!form->NewMessage);
    }

    void returnToStartRightAfterStartAndTwice()
    {
        auto form = StartMainWindow();
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(form->EditKonstellation->text(), QStringLiteral("JKO"));
        QCOMPARE(Column(form->StringGridWalze2, 1), kStartTables[1]);
        QCOMPARE(form->EditLampenKopie->text(), QString());
        TypeOnKeyboard(form.get(), "XY");
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(form->EditLampenKopie->text().size(), 2);
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QCOMPARE(form->EditLampenKopie->text(), QString());
    }

    // The real dialogs, answered through the event loop: German buttons and
    // titles from Qt's translations.
    void realDialogsSpeakGerman()
    {
        RealDialogs real;
        auto form = StartMainWindow();
        QStringList seen;
        int step = 0;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                QStringList buttons;
                for (auto* b : input->findChildren<QPushButton*>())
                    buttons << b->text().remove('&');
                buttons.sort();
                // The offered value is selected, so typing replaces it.
                auto* edit = input->findChild<QLineEdit*>();
                const QString selected = edit ? edit->selectedText() : QString();
                seen << input->windowTitle() + '|' + input->textValue() + '|' + buttons.join(',') + '|' + selected;
                input->setTextValue(step++ == 0 ? QStringLiteral("abc") : QStringLiteral("QQQ"));
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QStringList buttons;
                for (auto* b : box->buttons())
                    buttons << b->text().remove('&');
                seen << box->windowTitle() + '|' + box->text() + '|' + buttons.join(',');
                box->accept();
            }
        });
        driver.start(10);
        Click(form.get(), "SpeedButtonNeu");
        driver.stop();
        QCOMPARE(seen, (QStringList{
                           "Walzenkonstellation festlegen|ABC|Abbrechen,OK|ABC",
                           "Fehler|Ungültige Eingabe - drei Großbuchstaben eingeben|OK",
                           "Walzenkonstellation festlegen|ABC|Abbrechen,OK|ABC",
                       }));
        QCOMPARE(form->EditKonstellation->text(), QStringLiteral("QQQ"));
    }

    void signalPathIsToldToScreenReaders()
    {
        auto form = StartMainWindow();
        TypeOnKeyboard(form.get(), "Q");
        // A row is named by the letter in the table's first column: the
        // rows of kRowsOfQ. Rotor 3 is crossed straight and named on both
        // ways, with the row the reflector sends the signal back in.
        const QString expected = QStringLiteral("Taste Q – Walze 1, Zeile Q – Walze 2, Zeile Z – Walze 3 gerade durch, "
                                                "Zeile V – Reflektor, Zeile E – Walze 3 gerade durch, Zeile E – "
                                                "Walze 2, Zeile K – Walze 1, Zeile S – Lampe S");
        QCOMPARE(form->DrawGridLampen->accessibleDescription(), expected);
        // Q enters rotor 1 at its own row, Q.
        QVERIFY(form->DrawGridLampen->accessibleDescription().startsWith(QStringLiteral("Taste Q – Walze 1, Zeile Q – ")));
    }

    void everyControlHasItsGermanName_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const char* rows[][2] = {
            {"StringGridWalze1", "Walze 1"}, {"StringGridWalze2", "Walze 2"}, {"StringGridWalze3", "Walze 3"},
            {"EditKonstellation", "Walzenausgangsstellung der aktuellen Nachricht"},
            {"EditTastatur", "Zu codierende Nachricht"}, {"EditLampen", "Kodierte Nachricht"},
            {"EditLampenKopie", "Zuletzt codierte Nachricht"},
            {"SpeedButtonNeu", "Neue Walzenstellung/ Neue Nachricht"},
            {"SpeedButtonAusgangsKonstellation",
             "Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht"},
            {"SpeedButtonSchrittweise", "Signalweg Schritt für Schritt zeigen"}, {"SpeedButtonWeiter", "Weiter"},
            {"SpeedButtonInfo", "Autor"}, {"SpeedButtonHelp", "Hinweise"}, {"SpeedButtonBeenden", "Beenden"},
            {"SpeedButtonQ", "Q"}, {"SpeedButtonM", "M"},
            {"TabSheetEnigma", "Enigma ohne Steckbrett"}, {"TabSheetPgP", "Rivest-Schema"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1];
    }

    void everyControlHasItsGermanName()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        auto form = StartMainWindow();
        QWidget* w = form->findChild<QWidget*>(object);
        QVERIFY(w);
        QCOMPARE(w->accessibleName(), name);
    }

    void everyNamedControlIsNamedAndFitsItsPage()
    {
        auto form = StartMainWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        int named = 0;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            ++named;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            // Nothing is cut off by its parent.
            QWidget* parent = w->parentWidget();
            if (parent && parent != form.get() && w->isVisibleTo(form.get()))
                QVERIFY2(parent->rect().contains(w->geometry()),
                         qPrintable(w->objectName() + " outside " + parent->objectName()));
            if (auto* label = qobject_cast<QLabel*>(w))
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(w->objectName()));
        }
        QVERIFY(named > 60);
        // The start-position caption ends before its field.
        QVERIFY(form->LabelKonstellation->geometry().right() < form->EditKonstellation->x());
        // Rotor tables are tables of 26 rows and 2 columns for screen readers.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->StringGridWalze1);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 26);
        QCOMPARE(table->tableInterface()->columnCount(), 2);
    }

    void messageFieldsHoldAnyLengthAndGiveItAllBack()
    {
        auto form = StartMainWindow();
        const QString keys = QString(2000, 'Q');
        for (int n = 0; n < keys.size(); ++n)
            form->KeyboardButtons[0]->click();
        QCOMPARE(form->EditTastatur->text(), keys);
        QCOMPARE(form->EditLampen->text().size(), 2000);
        // A screen reader reads the whole text of a read-only field.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form->EditLampen);
        QVERIFY(field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().readOnly);
        QCOMPARE(field->text(QAccessible::Value), form->EditLampen->text());
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Kodierte Nachricht"));
        // Ctrl+A and Ctrl+C copy all of it; without a selection Ctrl+C
        // leaves the clipboard alone.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->EditLampen->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(form->EditLampen, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QTest::keyClick(form->EditLampen, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->EditLampen, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), form->EditLampen->text());
        // With the caret at the end, the field shows the end of its text:
        // the last letters are drawn at the right, not cut off.
        form->EditLampen->setText(QString(500, 'I') + QStringLiteral("MMMM"));
        form->EditLampen->setCursorPosition(504);
        const QImage seen = form->EditLampen->grab().toImage();
        const QImage blank = [&] {
            form->EditLampen->setText(QString(504, 'I'));
            form->EditLampen->setCursorPosition(504);
            return form->EditLampen->grab().toImage();
        }();
        QVERIFY(seen != blank);
    }

    // Every key of the on-screen keyboard where it was designed, in German
    // typewriter order, and typing its own letter: a key that carried
    // another letter would show that letter in the typed field and code it.
    void keyboardButtonsCarryTheirLetterInTag_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("place"); // in KeyboardButtons, which follows the keyboard
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("coded");
        // The lamp of each key typed first from the start position, for A..Z:
        // tests/reference/model.py, "each key typed first".
        const QString lamps = QStringLiteral("IYMZWKVPALFJCUXHSTQRNGEOBD");
        // Three rows of keys 23 x 22 px, each key 24 px right of the one before.
        const struct {
            const char* keys;
            int left, top;
        } rows[] = {{"QWERTZUIOP", 16, 16}, {"ASDFGHJKL", 24, 40}, {"YXCVBNM", 32, 67}};
        int place = 0;
        for (const auto& row : rows) {
            for (int n = 0; row.keys[n] != '\0'; ++n) {
                const char letter = row.keys[n];
                QTest::addRow("%c", letter) << QString(QChar::fromLatin1(letter)) << place++
                                            << QRect(row.left + 24 * n, row.top, 23, 22)
                                            << QString(lamps.at(letter - 'A'));
            }
        }
    }

    void keyboardButtonsCarryTheirLetterInTag()
    {
        QFETCH(QString, letter);
        QFETCH(int, place);
        QFETCH(QRect, geometry);
        QFETCH(QString, coded);
        auto form = StartMainWindow();
        auto* key = Find<QAbstractButton>(form->PanelTastatur, qPrintable(QStringLiteral("SpeedButton") + letter));
        QCOMPARE(key->text(), letter);
        QCOMPARE(key->geometry(), geometry);
        QCOMPARE(static_cast<QAbstractButton*>(form->KeyboardButtons[place]), key);
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(Text(form.get(), "EditTastatur"), letter);
        QCOMPARE(Text(form.get(), "EditLampen"), coded);
    }
};

UI_TEST_MAIN(EnigmaPageTest)
#include "EnigmaPageTest.moc"
