// A received rotor message pasted in, and a coded one copied out in groups of
// five: what a paste types is what typing its letters key by key types, a
// text with anything but letters and separators types nothing, and two runs
// of the program exchange a message through the clipboard. Keys go into the
// window through Qt's focus chain; context menus open as the menu key opens
// them, on the control that has the focus.
//
// Run under X (QT_QPA_PLATFORM=xcb) the exchange goes between two processes
// through the X clipboard: this test program starts itself a second time as
// the receiver (--receive POSITION), which prints what its paste decoded.
#include "UiTestSupport.h"
#include "UnitEnigma.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QTabBar>
#include <QTextStream>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// The rotor tables at start (tests/reference/model.py, "rotors after
// start-up"); only rotors 1 and 2 change a letter.
const QString kRotor1 = QStringLiteral("JQDXENWRUTASMOLIZVKBGHYCPF");
const QString kRotor2 = QStringLiteral("KIYUZHXWTNEBFPCOLGQJMRDSAV");

// The model's encoding of a message typed from a start position (the one
// at start, JKO, unless given), written from the machine's description
// (tests/reference/model.py, turned and encode_message): each table turned
// until the position's letter stands in row A, rotor 1 moved before every
// letter but the first, rotor 2 with every 26th move of rotor 1; the
// reflector pairs A with Z, B with Y.
QString ModelEncoded(const QString& message, const QString& position = QStringLiteral("JKO"))
{
    const qsizetype t1 = kRotor1.indexOf(position.at(0)), t2 = kRotor2.indexOf(position.at(1));
    QString r1 = kRotor1.mid(t1) + kRotor1.left(t1), r2 = kRotor2.mid(t2) + kRotor2.left(t2), out;
    for (qsizetype n = 0; n < message.size(); ++n) {
        if (n > 0) {
            r1 = r1.mid(1) + r1.at(0);
            if (n % 26 == 0)
                r2 = r2.mid(1) + r2.at(0);
        }
        const QChar x1 = r1.at(message.at(n).unicode() - 'A');
        const QChar x2 = r2.at(x1.unicode() - 'A');
        const QChar y(char16_t(155 - x2.unicode()));
        const QChar z(char16_t('A' + r2.indexOf(y)));
        out += QChar(char16_t('A' + r1.indexOf(z)));
    }
    return out;
}

// Letters one by one, blank-separated, as the result spells them.
QString Spelt(const QString& letters)
{
    return letters.split(QString(), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// Everything of the page a key press changes, as the person and a screen
// reader meet it, and what the machine holds.
struct PageState {
    QStringList fields; // text, caret, first character in view, selection
    QStringList tables; // the second column of each rotor table
    QString machine;    // rotors, step counters, the six rows
    char lastLamp = 0;
    bool newMessage = false;
    QImage lamps;
    QList<QImage> paths;
    QString pathDescription;
    QString position;
};

PageState Look(TFormMain* f)
{
    PageState s;
    for (tk::TTextField* field : {f->EditTastatur, f->EditLampen, f->EditLampenKopie})
        s.fields << QStringLiteral("%1: %2 | caret %3 | view from %4 | selected %5-%6")
                        .arg(field->objectName(), field->text())
                        .arg(field->cursorPosition())
                        .arg(field->firstVisible())
                        .arg(field->selectionStart())
                        .arg(field->selectionEnd());
    for (tk::TStringGrid* grid : {f->StringGridWalze1, f->StringGridWalze2, f->StringGridWalze3}) {
        QString column;
        for (int r = 0; r < 26; ++r)
            column += grid->Cell(1, r);
        s.tables << column;
    }
    const Tenigma& e = *EnigmaEngine;
    for (const auto& rotor : e.Rotors)
        s.machine += QString::fromLatin1(rotor.data(), 26) + ' ';
    for (const auto count : e.StepCount)
        s.machine += QString::number(count) + ' ';
    for (const int row : {e.EntryRow1, e.EntryRow2, e.EntryRow3, e.ReflectRow, e.ReturnRow2, e.ReturnRow1})
        s.machine += QString::number(row) + ' ';
    s.lastLamp = f->LastLamp;
    s.newMessage = f->NewMessage;
    s.lamps = f->DrawGridLampen->Canvas()->Bitmap();
    for (tk::TImage* image : {f->ImageWalze1, f->ImageWalze2, f->ImageReflektor})
        s.paths << (image->HasCanvas() ? image->Canvas()->Bitmap() : QImage());
    s.pathDescription = f->DrawGridLampen->accessibleDescription();
    s.position = f->EditKonstellation->text();
    return s;
}

void ExpectSame(const PageState& got, const PageState& want)
{
    QCOMPARE(got.fields, want.fields);
    QCOMPARE(got.tables, want.tables);
    QCOMPARE(got.machine, want.machine);
    QCOMPARE(got.lastLamp, want.lastLamp);
    QCOMPARE(got.newMessage, want.newMessage);
    QVERIFY2(got.lamps == want.lamps, "the lamp field differs");
    for (int i = 0; i < 3; ++i)
        QVERIFY2(got.paths[i] == want.paths[i], qPrintable(QStringLiteral("signal path image %1 differs").arg(i + 1)));
    QCOMPARE(got.pathDescription, want.pathDescription);
    QCOMPARE(got.position, want.position);
}

// Types capitals on the computer keyboard, into the window.
void TypeKeys(QWidget* window, const QString& capitals)
{
    for (QChar c : capitals)
        KeyIntoWindow(window, Qt::Key(Qt::Key_A + (c.unicode() - 'A')));
}

void Paste(QWidget* window)
{
    KeyIntoWindow(window, Qt::Key_V, Qt::ControlModifier);
}

// Tabs through the window until `target` has the focus.
bool TabTo(QWidget* window, QWidget* target)
{
    for (int n = 0; n < 80 && QApplication::focusWidget() != target; ++n)
        KeyIntoWindow(window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// What a context menu offered, entry by entry ("text" or "(text)" when
// disabled, "---" for a separator).
using MenuSeen = QStringList;

// Opens the context menu of the focused control as the menu key does (the
// window system sends the window a context-menu event of the keyboard), and
// then, inside the menu, goes down to the entry `choose` with the arrow keys
// and presses Return; without `choose`, Escape. Returns what it offered.
MenuSeen OpenContextMenu(QWidget* window, const QString& choose = QString())
{
    MenuSeen seen;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Answered once the window system has made the menu the window with
        // the focus: told so only after the menu closed, it would take the
        // focus from the main window again.
        if (!menu || answered || QGuiApplication::focusWindow() != menu->windowHandle())
            return;
        answered = true;
        for (QAction* a : menu->actions())
            seen << (a->isSeparator() ? QStringLiteral("---") : a->isEnabled() ? a->text() : '(' + a->text() + ')');
        if (choose.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (int n = 0; n < menu->actions().size() + 1; ++n) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() && menu->activeAction()->text() == choose) {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        seen << QStringLiteral("(no entry %1)").arg(choose);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    poll.start(5);
    QWidget* focus = QApplication::focusWidget();
    const QPoint at = focus ? focus->mapTo(window->window(), focus->rect().center()) : QPoint(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, window->window()->mapToGlobal(at));
    QApplication::sendEvent(window->window()->windowHandle(), &event);
    if (!answered)
        seen << QStringLiteral("(no menu)");
    // The window becomes the active one again, and the control its focus,
    // only when the window system says so, a moment after the menu closed.
    if (!QTest::qWaitFor([&] {
            return !QApplication::activePopupWidget() && QApplication::activeWindow() == window->window() &&
                   QApplication::focusWidget() == focus;
        }))
        seen << QStringLiteral("(the focus did not come back)");
    return seen;
}

// A new message at the given start position, by Alt+N and its dialog.
void NewMessageAt(TFormMain* f, const QString& position)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {{true, position}};
    KeyIntoWindow(f, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(f->EditKonstellation->text(), position);
}

// The receiver of the exchange over X, in a process of its own: a fresh
// program window, the start position set, the clipboard pasted; prints the
// decoded text.
int Receive(int argc, char* argv[], const QString& position)
{
    TApplication app(argc, argv);
    InitialiseTestApplication();
    auto form = ShownMainWindow();
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {{true, position}};
        KeyIntoWindow(form.get(), Qt::Key_N, Qt::AltModifier);
        QStringList messages;
        dialogs.MessageDlg = [&](const QString& title, const QString& text) { messages << title + '|' + text; };
        Paste(form.get());
        if (!messages.isEmpty()) {
            std::fprintf(stdout, "message: %s\n", qPrintable(messages.join(';')));
            return 2;
        }
    }
    std::fprintf(stdout, "%s\n", qPrintable(form->EditLampen->text()));
    return 0;
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    // The same letters, typed key by key in one fresh window and pasted in
    // another: the two windows are alike in every field, table, lamp and
    // line of the path, and the machines in every rotor and counter.
    void pasteTypesAsKeysDo_data()
    {
        QTest::addColumn<QString>("before"); // typed by hand first
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("letters"); // what the paste types
        QTest::newRow("small letters") << "" << "hallowelt" << "HALLOWELT";
        QTest::newRow("groups of five") << "" << "PXSUM TZJQ" << "PXSUMTZJQ";
        QTest::newRow("line breaks") << "" << "HAL\nLO\r\nWE\rLT\n" << "HALLOWELT";
        QTest::newRow("tabs, hyphens, a dash") << "" << "\tHal-lo – Welt " << "HALLOWELT";
        QTest::newRow("one letter") << "" << "q" << "Q";
        QTest::newRow("a message under way") << "HAL" << "lowelt" << "LOWELT";
        QTest::newRow("its lamp lit again") << "HALLOWEL" << "T" << "T";
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // Rotor 2 moves at the 27th letter of a message: in the paste, and
        // when the paste starts after 20 letters typed by hand.
        QTest::newRow("crossing rotor 2's step") << "" << alphabet + "ABCD" << alphabet + "ABCD";
        QTest::newRow("crossing it after 20 by hand") << alphabet.left(20) << alphabet.mid(20) + "ABCDEFGHIJ"
                                                      << alphabet.mid(20) + "ABCDEFGHIJ";
        // Rotor 3 moves at the 677th; the fields scroll far.
        QTest::newRow("crossing rotor 3's step") << "" << alphabet.repeated(27) << alphabet.repeated(27);
    }

    void pasteTypesAsKeysDo()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, letters);
        PageState typed;
        {
            auto form = ShownMainWindow();
            TypeKeys(form.get(), before + letters);
            typed = Look(form.get());
        }
        auto form = ShownMainWindow();
        // Results are told after a pause: the lamps of the letters typed
        // by hand are told before the paste, the paste's result after it.
        TestPause* pause = PauseOnTestClock(form.get());
        TypeKeys(form.get(), before);
        pause->Pass(tk::TAnnouncer::kPause);
        const int said = form->Announcer->SaidCount();
        QGuiApplication::clipboard()->setText(pasted);
        Paste(form.get());
        ExpectSame(Look(form.get()), typed);
        if (QTest::currentTestFailed())
            return;
        pause->Pass(tk::TAnnouncer::kPause);
        // One result for the paste, however many letters it typed.
        QCOMPARE(form->Announcer->SaidCount(), said + 1);
        // The message typed from the start position is what the model codes.
        QCOMPARE(form->EditLampen->text(), ModelEncoded(before + letters));
    }

    // A text with anything but letters, blanks, tabs, line breaks and
    // hyphens types nothing at all, and the message names the first such
    // character and its place, every character of the text counted from 1.
    void refusedTextsTypeNothing_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        const QString no = QStringLiteral("Informationen|Die Zwischenablage enthält keine Buchstaben.");
        const auto bad = [](int place, const QString& shown) {
            return QStringLiteral("Fehler|Das %1. Zeichen, %2, ist kein Buchstabe von A bis Z: nichts wurde eingetippt.")
                .arg(place)
                .arg(shown);
        };
        QTest::newRow("a digit") << "ABC1" << bad(4, "‚1‘");
        QTest::newRow("a digit after blanks") << "AB C 1DE" << bad(6, "‚1‘");
        QTest::newRow("an umlaut") << "HALLÄ" << bad(5, "‚Ä‘");
        QTest::newRow("ß") << "STRAßE" << bad(5, "‚ß‘");
        QTest::newRow("a full stop at the end") << "HALLO." << bad(6, "‚.‘");
        QTest::newRow("a digit first") << "7ABC" << bad(1, "‚7‘");
        QTest::newRow("a line break counts") << "AB\nC?" << bad(5, "‚?‘");
        QTest::newRow("CR LF counts two") << "AB\r\nC?" << bad(6, "‚?‘");
        QTest::newRow("an emoji counts one") << "A😀B1" << bad(2, "‚😀‘");
        QTest::newRow("an accented letter") << "A\u00e9" << bad(2, "‚é‘");
        QTest::newRow("a combining accent by its code") << "HALLa\u0308" << bad(6, "U+0308");
        QTest::newRow("a control character by its code") << "AB\u0007" << bad(3, "U+0007");
        QTest::newRow("an underscore") << "AB_CD" << bad(3, "‚_‘");
        QTest::newRow("empty") << "" << no;
        QTest::newRow("only separators") << " \t\n-\r\n – " << no;
        QTest::newRow("too long") << QString(1'000'001, 'A')
                                  << "Fehler|Die Zwischenablage enthält 1000001 Zeichen; eingetippt werden höchstens "
                                     "1000000: nichts wurde eingetippt.";
        QTest::newRow("too long with a digit") << QString(1'000'000, 'A') + '1'
                                               << "Fehler|Die Zwischenablage enthält 1000001 Zeichen; eingetippt "
                                                  "werden höchstens 1000000: nichts wurde eingetippt.";
    }

    void refusedTextsTypeNothing()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        auto form = ShownMainWindow();
        TestPause* pause = PauseOnTestClock(form.get());
        TypeKeys(form.get(), QStringLiteral("HAL"));
        pause->Pass(tk::TAnnouncer::kPause);
        const PageState before = Look(form.get());
        const int said = form->Announcer->SaidCount();
        QGuiApplication::clipboard()->setText(pasted);
        ScriptedDialogs dialogs;
        Paste(form.get());
        QCOMPARE(dialogs.messagesSeen, QStringList{message});
        ExpectSame(Look(form.get()), before);
        if (QTest::currentTestFailed())
            return;
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(form->Announcer->SaidCount(), said);
        // The next key goes on from where the message stood.
        KeyIntoWindow(form.get(), Qt::Key_L);
        QCOMPARE(form->EditLampen->text(), ModelEncoded(QStringLiteral("HALL")));
    }

    // A million characters are accepted: the whole text is typed.
    void aMillionLettersAreTyped()
    {
        auto form = ShownMainWindow();
        TestPause* pause = PauseOnTestClock(form.get());
        const QString million = QStringLiteral("ABCDEFGHIJ").repeated(100'000);
        QGuiApplication::clipboard()->setText(million);
        Paste(form.get());
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(form->EditTastatur->text().size(), 1'000'000);
        QCOMPARE(form->EditLampen->text().size(), 1'000'000);
        QVERIFY(form->EditTastatur->text() == million);
        QVERIFY(form->Announcer->LastSaid().startsWith(QStringLiteral("1000000 Buchstaben eingetippt: ")));
    }

    // A long paste is drawn once, at the end, and leaves the fields as
    // typing does: the caret after the last letter, the view at the end.
    void aLongPasteIsPaintedOnce()
    {
        auto form = ShownMainWindow();
        QTest::qWait(50);
        const QString letters = QStringLiteral("QWERTZUIOPASDFGHJKLYXCVBNM").repeated(385).left(10'000);
        QWidget* watched[] = {form->EditTastatur, form->EditLampen, form->DrawGridLampen,
                              form->StringGridWalze1->viewport(), form->StringGridWalze2->viewport(),
                              form->ImageWalze1, form->ImageReflektor};
        struct PaintCounter : QObject {
            QMap<QObject*, int> paints;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints[o];
                return false;
            }
        } counter;
        for (QWidget* w : watched)
            w->installEventFilter(&counter);
        QGuiApplication::clipboard()->setText(letters);
        Paste(form.get());
        // Painted at all, then given the time for a second paint.
        QVERIFY(QTest::qWaitFor([&] {
            for (QWidget* w : watched)
                if (counter.paints.value(w) == 0)
                    return false;
            return true;
        }));
        QTest::qWait(50);
        for (QWidget* w : watched)
            QVERIFY2(counter.paints.value(w) == 1,
                     qPrintable(QStringLiteral("%1 painted %2 times").arg(w->objectName()).arg(counter.paints.value(w))));
        QCOMPARE(form->EditLampen->text(), ModelEncoded(letters));
        for (tk::TTextField* field : {form->EditTastatur, form->EditLampen}) {
            QCOMPARE(field->cursorPosition(), 10'000);
            QVERIFY(field->firstVisible() > 9'900);
            QVERIFY(field->rect().contains(field->cursorRect()));
            QVERIFY(!field->characterRect(9'999).isEmpty());
        }
    }

    // One result for the whole paste: the count and the coded letters, cut
    // at 200 characters as every long result is.
    void thePasteIsToldOnce_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("told");
        QTest::newRow("one letter") << "h" << "1 Buchstabe eingetippt: P";
        QTest::newRow("twelve letters") << "hallo welt abc" << "12 Buchstaben eingetippt: " + Spelt(ModelEncoded("HALLOWELTABC"));
        // 100 letters spelt take 199 characters, 101 take 201.
        const QString hundred = QString("HALLOWELT").repeated(12).left(100);
        QTest::newRow("100 letters, whole") << hundred << "100 Buchstaben eingetippt: " + Spelt(ModelEncoded(hundred));
        QTest::newRow("101 letters, shortened")
            << hundred + "A"
            << "101 Buchstaben eingetippt: " + Spelt(ModelEncoded(hundred)) + " … (gekürzt)";
        QTest::newRow("1000 letters, shortened")
            << hundred.repeated(10)
            << "1000 Buchstaben eingetippt: " + Spelt(ModelEncoded(hundred.repeated(10)).left(100)) + " … (gekürzt)";
    }

    void thePasteIsToldOnce()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, told);
        auto form = ShownMainWindow();
        TestPause* pause = PauseOnTestClock(form.get());
        const int said = form->Announcer->SaidCount();
        QGuiApplication::clipboard()->setText(pasted);
        Paste(form.get());
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(form->Announcer->LastSaid(), told);
        QCOMPARE(form->Announcer->SaidCount(), said + 1);
    }

    void thePasteIsToldInEnglish()
    {
        UseLanguage(Language::English);
        auto restore = qScopeGuard([] { UseLanguage(Language::German); });
        auto form = ShownMainWindow();
        TestPause* pause = PauseOnTestClock(form.get());
        QGuiApplication::clipboard()->setText(QStringLiteral("HALLOWELTABC"));
        Paste(form.get());
        pause->Pass(tk::TAnnouncer::kPause);
        QVERIFY(form->Announcer->LastSaid().startsWith(QStringLiteral("12 letters typed: P X S U M T Z J Q ")));
        QGuiApplication::clipboard()->setText(QStringLiteral("h"));
        KeyIntoWindow(form.get(), Qt::Key_A, Qt::AltModifier);
        pause->Pass(tk::TAnnouncer::kPause);
        Paste(form.get());
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(form->Announcer->LastSaid(), QStringLiteral("1 letter typed: P"));
        QGuiApplication::clipboard()->setText(QString(150, 'A'));
        Paste(form.get());
        pause->Pass(tk::TAnnouncer::kPause);
        QVERIFY(form->Announcer->LastSaid().endsWith(QStringLiteral(" … (shortened)")));
        ScriptedDialogs dialogs;
        for (const QString& text : {QStringLiteral("ABC1"), QString(), QString(1'000'001, 'A')}) {
            QGuiApplication::clipboard()->setText(text);
            Paste(form.get());
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("AB\u0007"));
        Paste(form.get());
        QCOMPARE(dialogs.messagesSeen,
                 (QStringList{"Error|Character 4, '1', is not a letter from A to Z: nothing was typed.",
                              "Information|The clipboard holds no letters.",
                              "Error|The clipboard holds 1000001 characters; at most 1000000 can be typed: nothing "
                              "was typed.",
                              "Error|Character 3, U+0007, is not a letter from A to Z: nothing was typed."}));
        // The menu entries in English.
        QVERIFY(TabTo(form.get(), form->EditLampen));
        QCOMPARE(OpenContextMenu(form.get()),
                 (MenuSeen{"(Copy)", "Select All", "---", "Copy in groups of five", "Type from the clipboard"}));
    }

    // Ctrl+V types on the machine wherever the focus is while the rotor
    // page shows, from every stop of the Tab order; on the Rivest page it
    // is the message field's own paste.
    void ctrlVTypesWhereverTheFocusIs()
    {
        auto form = ShownMainWindow();
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        QStringList stops;
        int typed = 0;
        KeyIntoWindow(form.get(), Qt::Key_Tab);
        QWidget* first = QApplication::focusWidget();
        do {
            Paste(form.get());
            typed += 2;
            QVERIFY2(form->EditTastatur->text().size() == typed,
                     qPrintable("Ctrl+V typed nothing at " + QApplication::focusWidget()->objectName()));
            // The tab bar by the name of its tab control.
            QWidget* focus = QApplication::focusWidget();
            stops << (qobject_cast<QTabBar*>(focus) ? focus->parentWidget()->objectName() : focus->objectName());
            KeyIntoWindow(form.get(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && stops.size() < 80);
        // Every kind of stop was among them: the toolbar, the tab bar, the
        // page's buttons, its read-only start field, the message fields, the
        // keyboard, the lamp field and the tables.
        for (const char* name : {"SpeedButtonHelp", "PageControl", "SpeedButtonNeu", "EditKonstellation", "EditTastatur", "EditLampen",
                                 "EditLampenKopie", "DrawGridLampen", "StringGridWalze3"})
            QVERIFY2(stops.contains(QLatin1String(name)), name);
        QVERIFY(stops.contains(QLatin1String("SpeedButtonQ")));

        // Shift+Insert is the same paste.
        KeyIntoWindow(form.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->EditTastatur->text().size(), typed + 2);

        KeyIntoWindow(form.get(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->TabSheetPgP);
        QVERIFY(TabTo(form.get(), form->EditNachricht));
        Paste(form.get());
        QCOMPARE(form->EditNachricht->text(), QStringLiteral("ab"));
        QCOMPARE(form->EditTastatur->text().size(), typed + 2);
    }

    // The entry in the context menus: of the page (its keys, tables, lamp
    // field) and of its three message fields, which also copy in groups of
    // five. Choosing it types the clipboard.
    void contextMenusOfferThePaste_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("offered");
        const QString paste = QStringLiteral("Eintippen aus der Zwischenablage");
        const QString groups = QStringLiteral("In Fünfergruppen kopieren");
        QTest::newRow("a key") << "SpeedButtonQ" << QStringList{paste};
        QTest::newRow("a rotor table") << "StringGridWalze2" << QStringList{paste};
        QTest::newRow("the lamp field") << "DrawGridLampen" << QStringList{paste};
        QTest::newRow("EditTastatur") << "EditTastatur"
                                      << QStringList{"(Kopieren)", "Alles auswählen", "---", paste};
        QTest::newRow("EditLampen") << "EditLampen"
                                    << QStringList{"(Kopieren)", "Alles auswählen", "---", groups, paste};
        // Empty until a message is started: nothing to copy yet.
        QTest::newRow("EditLampenKopie") << "EditLampenKopie"
                                         << QStringList{"(Kopieren)", "(Alles auswählen)", "---", "(" + groups + ")", paste};
    }

    void contextMenusOfferThePaste()
    {
        QFETCH(QString, focus);
        QFETCH(QStringList, offered);
        auto form = ShownMainWindow();
        TypeKeys(form.get(), QStringLiteral("HAL"));
        auto* target = Find(form.get(), qPrintable(focus));
        QVERIFY(TabTo(form.get(), target));
        QCOMPARE(OpenContextMenu(form.get()), offered);
        QGuiApplication::clipboard()->setText(QStringLiteral("lowelt"));
        OpenContextMenu(form.get(), QStringLiteral("Eintippen aus der Zwischenablage"));
        QCOMPARE(form->EditTastatur->text(), QStringLiteral("HALLOWELT"));
        QCOMPARE(form->EditLampen->text(), QStringLiteral("PXSUMTZJQ"));
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // The whole coded text with a blank after every fifth letter, none at
    // the end; whatever is selected. Pasted back from the start position it
    // types the plain text.
    void copiesInGroupsOfFive_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("groups");
        QTest::newRow("one letter") << "H" << "P";
        QTest::newRow("four") << "HALL" << "PXSU";
        QTest::newRow("five") << "HALLO" << "PXSUM";
        QTest::newRow("six") << "HALLOW" << "PXSUM T";
        QTest::newRow("nine") << "HALLOWELT" << "PXSUM TZJQ";
        QTest::newRow("ten") << "HALLOWELTA" << "PXSUM TZJQ" + ModelEncoded("HALLOWELTA").right(1);
        const QString coded = ModelEncoded(QString("HALLOWELT").repeated(4));
        QTest::newRow("36") << QString("HALLOWELT").repeated(4)
                            << coded.left(5) + ' ' + coded.mid(5, 5) + ' ' + coded.mid(10, 5) + ' ' + coded.mid(15, 5)
                                   + ' ' + coded.mid(20, 5) + ' ' + coded.mid(25, 5) + ' ' + coded.mid(30, 5) + ' '
                                   + coded.mid(35);
    }

    void copiesInGroupsOfFive()
    {
        QFETCH(QString, message);
        QFETCH(QString, groups);
        auto form = ShownMainWindow();
        TypeKeys(form.get(), message);
        QCOMPARE(form->EditLampen->text(), QString(groups).remove(' '));
        QVERIFY(TabTo(form.get(), form->EditLampen));
        // A selection of a part does not limit what is copied.
        KeyIntoWindow(form.get(), Qt::Key_Left, Qt::ShiftModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        OpenContextMenu(form.get(), QStringLiteral("In Fünfergruppen kopieren"));
        QCOMPARE(QGuiApplication::clipboard()->text(), groups);

        // From the copy field as well, once a new message has begun.
        KeyIntoWindow(form.get(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(TabTo(form.get(), form->EditLampenKopie));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        OpenContextMenu(form.get(), QStringLiteral("In Fünfergruppen kopieren"));
        QCOMPARE(QGuiApplication::clipboard()->text(), groups);

        // Pasted back at the same start position, it types the message.
        Paste(form.get());
        QCOMPARE(form->EditTastatur->text(), QString(groups).remove(' '));
        QCOMPARE(form->EditLampen->text(), message);
    }

    // Two students, two runs of the program: the sender types at a start
    // position of its choosing and copies the code in groups of five; the
    // receiver, a fresh start of the program, sets that start position and
    // pastes. Under X the receiver is another process.
    void twoRunsExchangeAMessage()
    {
        // The example of the README (tests/reference/model.py: the message
        // typed from QWE).
        const QString plain = QStringLiteral("TREFFENMORGENUMACHT");
        const QString position = QStringLiteral("QWE");
        {
            auto sender = ShownMainWindow();
            NewMessageAt(sender.get(), position);
            TypeKeys(sender.get(), plain);
            QVERIFY(TabTo(sender.get(), sender->EditLampen));
            OpenContextMenu(sender.get(), QStringLiteral("In Fünfergruppen kopieren"));
            const QString sent = QGuiApplication::clipboard()->text();
            QCOMPARE(sent, QStringLiteral("IQAQT SCBWM TJCZH FBOV"));
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                // The sender keeps its window and serves the clipboard while
                // the receiver reads it.
                QProcess receiver;
                receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                receiver.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--receive"), position});
                QVERIFY(receiver.waitForStarted());
                QVERIFY(QTest::qWaitFor([&] { return receiver.state() == QProcess::NotRunning; }, 60'000));
                QCOMPARE(receiver.exitCode(), 0);
                QCOMPARE(QString::fromLatin1(receiver.readAllStandardOutput()).trimmed(), plain);
                return;
            }
        }
        // Offscreen the clipboard lives in this process: the sender's window
        // is gone, a fresh program window receives.
        auto receiver = ShownMainWindow();
        NewMessageAt(receiver.get(), position);
        Paste(receiver.get());
        QCOMPARE(receiver->EditLampen->text(), plain);
        QCOMPARE(receiver->EditTastatur->text(), ModelEncoded(plain, position));
    }

};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--receive") == 0)
        return Receive(argc, argv, QString::fromLatin1(argv[2]));
    TApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ClipboardTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "ClipboardTest.moc"
