// The rotor page's signal path shown station by station: driven by keys into
// the window (Alt+W, the letters, Alt+Right), each station read back as a
// person sees and hears it (the line under the tables, the told text, the
// marked cell, the piece of the path drawn) and compared with the six rows
// of the independent model in tests/reference/model.py ("stations of ...").
// The end of every letter, however it was reached, is compared with the same
// keys typed with the mode off, in a window of its own.
#include "UiTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QAccessible>
#include <QTabBar>

#include <memory>

namespace {

// What a person can see of the rotor page once a letter is done, and what a
// screen reader can read of it.
struct Snapshot {
    QString typed, coded, copy, position, description;
    QStringList tables;
    QList<QImage> images;
    QImage lamps;
    QList<QPoint> marks;
    char lastLamp = 0;
    bool newMessage = false;
};

Snapshot Take(TFormMain* f)
{
    Snapshot s;
    s.typed = f->EditTastatur->text();
    s.coded = f->EditLampen->text();
    s.copy = f->EditLampenKopie->text();
    s.position = f->EditKonstellation->text();
    s.description = f->DrawGridLampen->accessibleDescription();
    for (tk::TStringGrid* grid : {f->StringGridWalze1, f->StringGridWalze2, f->StringGridWalze3}) {
        QString column;
        for (int r = 0; r < 26; ++r)
            column += grid->Cell(1, r);
        s.tables << column;
        s.marks << grid->MarkedCell();
    }
    for (tk::TImage* image : {f->ImageWalze1, f->ImageWalze2, f->ImageReflektor})
        s.images << (image->HasCanvas() ? image->Canvas()->Bitmap() : QImage());
    s.lamps = f->DrawGridLampen->Canvas()->Bitmap();
    s.lastLamp = f->LastLamp;
    s.newMessage = f->NewMessage;
    return s;
}

void CompareSnapshots(const Snapshot& got, const Snapshot& want)
{
    QCOMPARE(got.typed, want.typed);
    QCOMPARE(got.coded, want.coded);
    QCOMPARE(got.copy, want.copy);
    QCOMPARE(got.position, want.position);
    QCOMPARE(got.description, want.description);
    QCOMPARE(got.tables, want.tables);
    QCOMPARE(got.lastLamp, want.lastLamp);
    QCOMPARE(got.newMessage, want.newMessage);
    QCOMPARE(got.marks, want.marks);
    const char* names[] = {"ImageWalze1", "ImageWalze2", "ImageReflektor"};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(got.images[i] == want.images[i], names[i]);
    QVERIFY2(got.lamps == want.lamps, "the lamp field");
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    KeyIntoWindow(w, key, modifiers);
}

void Toggle(QWidget* w)
{
    Key(w, Qt::Key_W, Qt::AltModifier);
}

void Next(QWidget* w)
{
    Key(w, Qt::Key_Right, Qt::AltModifier);
}

// Types capitals on the computer keyboard into the window.
void Type(QWidget* w, const QString& letters)
{
    for (QChar c : letters)
        Key(w, Qt::Key(Qt::Key_A + (c.unicode() - u'A')));
}

// A new message at the given start position, by Alt+N and the dialog.
void StartAt(QWidget* w, const QString& position)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {{true, position}};
    Key(w, Qt::Key_N, Qt::AltModifier);
}

int BlackPixels(tk::TImage* image)
{
    if (!image->HasCanvas())
        return 0;
    const QImage& bitmap = image->Canvas()->Bitmap();
    int n = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QColor c = bitmap.pixelColor(x, y);
            n += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

QColor LampColour(TFormMain* f, char letter)
{
    const int row = letter <= 'M' ? 0 : 1;
    const int col = letter <= 'M' ? letter - 'A' : letter - 'N';
    const QRect cell = f->DrawGridLampen->CellRect(col, row);
    return f->DrawGridLampen->Canvas()->Pixel(cell.left() + 1, cell.top() + 1);
}

// The eight sentences of a letter whose six rows are the letters of `rows`
// (key, out of rotor 1, out of rotor 2, reflected, back out of rotor 2,
// lamp), as the page must say them.
QStringList Sentences(const QString& rows, bool english)
{
    const QString k = rows.mid(0, 1), a = rows.mid(1, 1), b = rows.mid(2, 1), y = rows.mid(3, 1),
                  z = rows.mid(4, 1), out = rows.mid(5, 1);
    if (english)
        return {"Key " + k + ": into rotor 1, row " + k,
                "Rotor 1: row " + k + " holds " + a + ", on into rotor 2, row " + a,
                "Rotor 2: row " + a + " holds " + b + ", on into rotor 3, row " + b,
                "Rotor 3: straight through, row " + b,
                "Reflector: " + b + " becomes " + y + ", back in row " + y,
                "Rotor 2 back: " + y + " stands in row " + z + ", on into rotor 1, row " + z,
                "Rotor 1 back: " + z + " stands in row " + out,
                "Lamp " + out};
    return {"Taste " + k + ": hinein in Walze 1, Zeile " + k,
            "Walze 1: in Zeile " + k + " steht " + a + ", weiter in Walze 2, Zeile " + a,
            "Walze 2: in Zeile " + a + " steht " + b + ", weiter in Walze 3, Zeile " + b,
            "Walze 3: gerade durch, Zeile " + b,
            "Reflektor: " + b + " wird zu " + y + ", zurück in Zeile " + y,
            "Walze 2 zurück: " + y + " steht in Zeile " + z + ", weiter in Walze 1, Zeile " + z,
            "Walze 1 zurück: " + z + " steht in Zeile " + out,
            "Lampe " + out};
}

// The cell each station marks (table 1 to 3, column, row letter), 0 for
// none: the key's row of rotor 1, the letter that row holds, the letter
// rotor 2's row holds, rotor 3's row crossed straight, the row the
// reflector sends back to, the cells of rotors 2 and 1 that hold the
// returning letter; the lamp marks no cell.
struct Mark {
    int table, col;
    QChar row;
};
QList<Mark> Marks(const QString& rows)
{
    return {{1, 0, rows[0]}, {1, 1, rows[0]}, {2, 1, rows[1]}, {3, 0, rows[2]},
            {3, 0, rows[3]}, {2, 1, rows[4]}, {1, 1, rows[5]}, {0, 0, QChar()}};
}

} // namespace

class StepByStepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }
    void cleanup()
    {
        UseLanguage(Language::German);
        tk::SetZoom(100);
    }

    // Each station of a letter from a table of start positions and letters
    // typed before it, one of them the 27th of its message, whose step
    // also turns rotor 2.
    void stationsFollowTheModel_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("english");
        // tests/reference/model.py, "stations of".
        QTest::newRow("Q first from the start position") << "JKO" << "" << "Q" << "QZVEKS" << false;
        QTest::newRow("H first from QWE") << "QWE" << "" << "H" << "HUIROM" << false;
        QTest::newRow("L third, rotor 1 stepped twice") << "JKO" << "HA" << "L" << "LOCXGS" << false;
        QTest::newRow("M 27th, rotor 2 stepped too") << "JKO" << QString(26, 'A') << "M" << "MMPKZQ" << false;
        QTest::newRow("Q first from ABC, in English") << "ABC" << "" << "Q" << "QJMNYM" << true;
    }

    void stationsFollowTheModel()
    {
        QFETCH(QString, position);
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, rows);
        QFETCH(bool, english);
        UseLanguage(english ? Language::English : Language::German);
        // The oracle: the same keys with the mode off.
        Snapshot normal;
        {
            auto f = ShownMainWindow();
            StartAt(f.get(), position);
            Type(f.get(), before + key);
            normal = Take(f.get());
        }
        auto form = ShownMainWindow();
        TFormMain* f = form.get();
        // Results are told after a pause; the test lets it pass after each
        // step, on a clock of its own.
        TestPause* pause = PauseOnTestClock(f);
        StartAt(f, position);
        Toggle(f);
        QVERIFY(f->ActionSchrittweise->isChecked());
        QVERIFY(f->SpeedButtonSchrittweise->isChecked());
        // The letters before are each finished by the next key.
        Type(f, before);
        pause->Pass(tk::TAnnouncer::kPause);
        const QString codedBefore = f->EditLampen->text();
        QCOMPARE(codedBefore.size(), before.size() > 0 ? before.size() - 1 : 0);
        Type(f, key);
        const QStringList sentences = Sentences(rows, english);
        const QList<Mark> marks = Marks(rows);
        tk::TStringGrid* grids[3] = {f->StringGridWalze1, f->StringGridWalze2, f->StringGridWalze3};
        tk::TImage* images[3] = {f->ImageWalze1, f->ImageWalze2, f->ImageReflektor};
        // Which image each station draws on (-1: none).
        const int drawnOn[8] = {-1, 0, 1, 2, 2, 1, 0, -1};
        int black[3] = {0, 0, 0};
        const char lamp = rows.at(5).toLatin1();
        for (int station = 1; station <= 8; ++station) {
            const QByteArray where = QByteArray("station ") + QByteArray::number(station);
            if (station > 1) {
                Next(f);
            } else {
                // The typed letter is in its field at once; the coded one
                // waits for the lamp.
                QCOMPARE(f->EditTastatur->text(), before + key);
                QCOMPARE(f->EditLampen->text().size(), before.size());
            }
            QCOMPARE(f->LabelSignalweg->text(), sentences[station - 1]);
            QVERIFY2(f->LabelSignalweg->isVisibleTo(f), where.constData());
            // Each station told once, after the pause; with the key, the
            // previous letter's lamp comes first in the same notification.
            const int said = f->Announcer->SaidCount();
            pause->Pass(tk::TAnnouncer::kPause);
            QCOMPARE(f->Announcer->SaidCount(), said + 1);
            if (station == 1)
                QVERIFY2(f->Announcer->LastSaid().endsWith(sentences[0]), qPrintable(f->Announcer->LastSaid()));
            else
                QCOMPARE(f->Announcer->LastSaid(), sentences[station - 1]);
            QCOMPARE(f->LabelSignalweg->accessibleName(), sentences[station - 1]);
            // One cell marked, where the station is.
            const Mark& m = marks[station - 1];
            for (int t = 0; t < 3; ++t) {
                const QPoint expected = m.table == t + 1 ? QPoint(m.col, m.row.unicode() - u'A') : QPoint(-1, -1);
                QVERIFY2(grids[t]->MarkedCell() == expected,
                         (where + " table " + QByteArray::number(t + 1) + " marks " +
                          QByteArray::number(grids[t]->MarkedCell().x()) + "," +
                          QByteArray::number(grids[t]->MarkedCell().y()))
                             .constData());
            }
            // The piece of the path of this station, and none other.
            for (int i = 0; i < 3; ++i) {
                const int now = BlackPixels(images[i]);
                if (station == 1)
                    QVERIFY2(now == 0, (where + " leaves the last path on " + images[i]->objectName().toLatin1()).constData());
                else if (drawnOn[station - 1] == i)
                    QVERIFY2(now > black[i], (where + " drew nothing on " + images[i]->objectName().toLatin1()).constData());
                else
                    QVERIFY2(now == black[i], (where + " drew on " + images[i]->objectName().toLatin1()).constData());
                black[i] = now;
            }
            // Weiter works until the lamp is lit; the lamp and the coded
            // letter come last.
            QCOMPARE(f->ActionWeiter->isEnabled(), station < 8);
            QCOMPARE(f->SpeedButtonWeiter->isEnabled(), station < 8);
            QVERIFY(f->SpeedButtonWeiter->isVisibleTo(f));
            QCOMPARE(LampColour(f, lamp) == tk::clRed, station == 8);
            QCOMPARE(f->EditLampen->text().size(), before.size() + (station == 8 ? 1 : 0));
            QCOMPARE(f->LetterUnderWay(), station < 8);
        }
        // Weiter with the lamp lit does nothing.
        const int said = f->Announcer->SaidCount();
        Next(f);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(f->Announcer->SaidCount(), said);
        CompareSnapshots(Take(f), normal);
    }

    // However a letter under way is ended early, it ends as with the mode
    // off: every station, the lamp, the field, the told path.
    void everyWayOfFinishingEarly_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"next letter", "Alt+N", "Alt+A", "page change", "zoom step", "mode off",
                                "paste"})
            QTest::newRow(way) << way;
    }

    void everyWayOfFinishingEarly()
    {
        QFETCH(QString, way);
        const auto act = [&way](TFormMain* f) {
            if (way == "next letter") {
                Type(f, "L");
            } else if (way == "Alt+N") {
                StartAt(f, "QWE");
            } else if (way == "Alt+A") {
                Key(f, Qt::Key_A, Qt::AltModifier);
            } else if (way == "page change") {
                Key(f, Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(f->PageControl->currentWidget(), f->TabSheetPgP);
            } else if (way == "zoom step") {
                Key(f, Qt::Key_Plus, Qt::ControlModifier);
                QCOMPARE(tk::ZoomPercent(), 125);
            } else if (way == "paste") {
                QGuiApplication::clipboard()->setText(QStringLiteral("l"));
                Key(f, Qt::Key_V, Qt::ControlModifier);
            }
        };
        Snapshot normal;
        {
            auto f = ShownMainWindow();
            Type(f.get(), "HA");
            act(f.get());
            normal = Take(f.get());
        }
        tk::SetZoom(100);
        auto form = ShownMainWindow();
        TFormMain* f = form.get();
        TestPause* pause = PauseOnTestClock(f);
        Toggle(f);
        Type(f, "HA");
        Next(f);
        Next(f);
        QVERIFY(f->LetterUnderWay());
        QCOMPARE(f->Station, 3);
        pause->Pass(tk::TAnnouncer::kPause);
        const int said = f->Announcer->SaidCount();
        if (way == "mode off")
            Toggle(f);
        else
            act(f);
        pause->Pass(tk::TAnnouncer::kPause);
        if (way == "next letter") {
            // A's lamp told, then the first station of L, in one notification.
            QCOMPARE(f->Announcer->SaidCount(), said + 1);
            QVERIFY(f->Announcer->LastSaid().startsWith(QStringLiteral("Lampe ")));
            QCOMPARE(f->Station, 1);
            Key(f, Qt::Key_W, Qt::AltModifier);
        }
        QVERIFY(!f->LetterUnderWay());
        QVERIFY(!f->ActionWeiter->isEnabled());
        if (way == "mode off") {
            QVERIFY(!f->ActionSchrittweise->isChecked());
            QVERIFY(!f->SpeedButtonSchrittweise->isChecked());
            QVERIFY(!f->SpeedButtonWeiter->isVisibleTo(f));
            QVERIFY(!f->LabelSignalweg->isVisibleTo(f));
        } else if (way != "next letter") {
            // The lamp of A told once, nothing of the stations between.
            QVERIFY(f->Announcer->SaidCount() >= said + 1);
            // A new message has moved A's code to the copy field.
            const QString code = normal.coded.isEmpty() ? normal.copy : normal.coded;
            QCOMPARE(f->LabelSignalweg->text(), QStringLiteral("Lampe ") + code.right(1));
        }
        CompareSnapshots(Take(f), normal);
    }

    // With the mode off the page does what it always did: no Weiter, no
    // line, nothing marked, the path and the lamp at once; switched on and
    // off again without a letter, the same.
    void offChangesNothing_data()
    {
        QTest::addColumn<bool>("toggledOnAndOff");
        QTest::newRow("never on") << false;
        QTest::newRow("on and off again") << true;
    }

    void offChangesNothing()
    {
        QFETCH(bool, toggledOnAndOff);
        Snapshot fresh;
        {
            auto f = ShownMainWindow();
            Type(f.get(), "HALLO");
            fresh = Take(f.get());
        }
        auto form = ShownMainWindow();
        TFormMain* f = form.get();
        if (toggledOnAndOff) {
            Toggle(f);
            QVERIFY(f->SpeedButtonWeiter->isVisibleTo(f));
            Toggle(f);
        }
        QVERIFY(!f->SpeedButtonSchrittweise->isChecked());
        QVERIFY(!f->SpeedButtonWeiter->isVisibleTo(f));
        QVERIFY(!f->LabelSignalweg->isVisibleTo(f));
        TestPause* pause = PauseOnTestClock(f);
        pause->Pass(tk::TAnnouncer::kPause);
        const int said = f->Announcer->SaidCount();
        Next(f);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(f->Announcer->SaidCount(), said);
        for (int n = 1; n <= 5; ++n) {
            Type(f, QString(QStringLiteral("HALLO").at(n - 1)));
            pause->Pass(tk::TAnnouncer::kPause);
            // Each key is done at once: its lamp told, its letter coded.
            QVERIFY(!f->LetterUnderWay());
            QCOMPARE(f->EditLampen->text().size(), n);
            QCOMPARE(f->Announcer->LastSaid(), QStringLiteral("Lampe ") + f->EditLampen->text().right(1));
        }
        QCOMPARE(f->LabelSignalweg->text(), QString());
        CompareSnapshots(Take(f), fresh);
    }

    // The toggle and Weiter by keys through the focus chain: Tab reaches the
    // toggle after the two start buttons, Space switches it, Tab goes on to
    // Weiter while a letter is under way, and Space shows the next station.
    // A screen reader reads the toggle as checkable, and whether it is on.
    void toggleAndWeiterByTabAndSpace()
    {
        auto form = ShownMainWindow();
        TFormMain* f = form.get();
        TestPause* pause = PauseOnTestClock(f);
        const auto focus = [] {
            QWidget* w = QApplication::focusWidget();
            return w ? w->objectName() : QString();
        };
        for (int n = 0; n < 40 && focus() != "SpeedButtonAusgangsKonstellation"; ++n)
            Key(f, Qt::Key_Tab);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonAusgangsKonstellation"));
        Key(f, Qt::Key_Tab);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonSchrittweise"));
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(f->SpeedButtonSchrittweise);
        QVERIFY(toggle);
        QCOMPARE(toggle->text(QAccessible::Name), QStringLiteral("Signalweg Schritt für Schritt zeigen"));
        QVERIFY(toggle->state().checkable);
        QVERIFY(!toggle->state().checked);
        QCOMPARE(f->SpeedButtonSchrittweise->toolTip(), QStringLiteral("Signalweg Schritt für Schritt zeigen (Alt+W)"));
        Key(f, Qt::Key_Space);
        QVERIFY(f->ActionSchrittweise->isChecked());
        QVERIFY(toggle->state().checked);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(f->Announcer->LastSaid(), QStringLiteral("Signalweg Schritt für Schritt: an"));
        // No letter under way: Weiter shows but takes no focus; Tab goes on
        // to the worksheet button.
        QVERIFY(f->SpeedButtonWeiter->isVisibleTo(f));
        Key(f, Qt::Key_Tab);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonArbeitsblattEnigma"));
        Key(f, Qt::Key_Tab);
        QCOMPARE(focus(), QStringLiteral("EditKonstellation"));
        Type(f, "Q");
        Key(f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonArbeitsblattEnigma"));
        Key(f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonWeiter"));
        QAccessibleInterface* weiter = QAccessible::queryAccessibleInterface(f->SpeedButtonWeiter);
        QCOMPARE(weiter->text(QAccessible::Name), QStringLiteral("Weiter"));
        QVERIFY(f->SpeedButtonWeiter->toolTip().startsWith(QStringLiteral("Weiter (Alt+")));
        Key(f, Qt::Key_Space);
        QCOMPARE(f->Station, 2);
        Key(f, Qt::Key_Return);
        QCOMPARE(f->Station, 3);
        // Space to the lamp: Weiter stops working, and the focus goes to the
        // start-position field, where one Space too many presses nothing
        // (the worksheet button stands between them).
        for (int n = 4; n <= 8; ++n)
            Key(f, Qt::Key_Space);
        QVERIFY(!f->LetterUnderWay());
        QCOMPARE(f->EditLampen->text(), QStringLiteral("S"));
        QCOMPARE(focus(), QStringLiteral("EditKonstellation"));
        Key(f, Qt::Key_Space);
        QVERIFY(!QApplication::activeModalWidget());
        Type(f, "W");
        Key(f, Qt::Key_Tab, Qt::ShiftModifier);
        Key(f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonWeiter"));
        Key(f, Qt::Key_Space);
        Key(f, Qt::Key_Space);
        QCOMPARE(f->Station, 3);
        // Back to the toggle, and Space switches it off: the letter is done.
        Key(f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), QStringLiteral("SpeedButtonSchrittweise"));
        Key(f, Qt::Key_Space);
        QVERIFY(!f->ActionSchrittweise->isChecked());
        QVERIFY(!toggle->state().checked);
        QVERIFY(!f->LetterUnderWay());
        QCOMPARE(f->EditLampen->text().size(), 2);
        pause->Pass(tk::TAnnouncer::kPause);
        QVERIFY2(f->Announcer->LastSaid().endsWith(QStringLiteral("Signalweg Schritt für Schritt: aus")),
                 qPrintable(f->Announcer->LastSaid()));
        // The keys work only while the rotor page shows.
        Key(f, Qt::Key_Tab, Qt::ControlModifier);
        Toggle(f);
        QVERIFY(!f->ActionSchrittweise->isChecked());
    }

    // The marked cell reads well: the palette's highlight behind its text,
    // made darker or lighter where the two stand too close, in the
    // program's palette and in a high-contrast one; the cell shows it.
    void markedCellStandsOut_data()
    {
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("program's palette") << false;
        QTest::newRow("high-contrast palette") << true;
    }

    void markedCellStandsOut()
    {
        QFETCH(bool, highContrast);
        auto form = ShownMainWindow();
        TFormMain* f = form.get();
        tk::TStringGrid* grid = f->StringGridWalze2;
        if (highContrast) {
            QPalette p = grid->palette();
            p.setColor(QPalette::Base, Qt::black);
            p.setColor(QPalette::Text, Qt::white);
            p.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
            p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0x80));
            grid->setPalette(p);
        }
        const tk::MarkColours mark = tk::MarkColoursOf(grid->palette());
        QVERIFY2(tk::ContrastRatio(mark.fill, mark.text) >= 4.5,
                 qPrintable(QString::number(tk::ContrastRatio(mark.fill, mark.text))));
        // Clearly apart from the cells around it.
        QVERIFY(tk::ContrastRatio(mark.fill, tk::clWindow) >= 1.5 || tk::ContrastRatio(mark.fill, tk::clBtnFace) >= 1.5);
        Toggle(f);
        Type(f, "Q");
        Next(f);
        Next(f);
        QCOMPARE(grid->MarkedCell(), QPoint(1, 25)); // row Z holds V
        const QRect cell = grid->visualRect(grid->model()->index(25, 1));
        const QImage seen = grid->viewport()->grab().toImage();
        const qreal dpr = seen.devicePixelRatio();
        QCOMPARE(seen.pixelColor(int((cell.left() + 2) * dpr), int((cell.top() + 2) * dpr)).rgb(), mark.fill.rgb());
        int text = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                text += tk::ContrastRatio(seen.pixelColor(int(x * dpr), int(y * dpr)), mark.fill) >= 3.0;
        QVERIFY2(text >= 5, qPrintable(QStringLiteral("the marked cell's letter stands out in %1 pixels").arg(text)));
    }
};

UI_TEST_MAIN(StepByStepTest)
#include "StepByStepTest.moc"
