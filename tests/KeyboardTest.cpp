// Every task by keys alone, as a person who cannot hold a mouse or cannot see
// the screen works: the Tab order of each page and window, the arrow keys in
// the on-screen keyboard and the tables, Space and Enter on every button, the
// command keys in both languages, read-only text read by keys, the focus
// visible at every zoom, and each result told once to a screen reader without
// moving the focus. Keys go into the window the way the window system
// delivers them, through Qt's focus chain, never to a control directly.
#include "UiTestSupport.h"
#include "AlleBloecke.h"
#include "Hilfe.h"
#include "UnitAbout.h"
#include "ProgramInfo.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(Language)

namespace {

// A focus stop by the name the tables below use: the control's object name,
// and for the tab control's own tab bar the tab control's.
QString StopName(QWidget* w)
{
    if (!w)
        return QStringLiteral("(no focus)");
    if (qobject_cast<QTabBar*>(w) && w->parentWidget())
        return w->parentWidget()->objectName();
    return w->objectName();
}

QString Focus()
{
    return StopName(QApplication::focusWidget());
}

void Tab(QWidget* window)
{
    KeyIntoWindow(window, Qt::Key_Tab);
}

void BackTab(QWidget* window)
{
    KeyIntoWindow(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

// Tabs forward until the named stop has the focus; false if it is not in
// the window's Tab order.
bool TabTo(QWidget* window, const QString& name)
{
    for (int n = 0; n < 80 && Focus() != name; ++n)
        Tab(window);
    return Focus() == name;
}

bool MakeActive(QWidget* w)
{
    w->activateWindow();
    return WaitUntilActive(w);
}

const QStringList kRotorPage = {
    "SpeedButtonInfo", "SpeedButtonHelp", "SpeedButtonBeenden", "PageControl", "SpeedButtonNeu",
    "SpeedButtonAusgangsKonstellation", "SpeedButtonSchrittweise", "SpeedButtonArbeitsblattEnigma", "EditKonstellation",
    "EditTastatur", "SpeedButtonQ", "DrawGridLampen", "EditLampen", "EditLampenKopie", "StringGridWalze1",
    "StringGridWalze2", "StringGridWalze3"};
const QStringList kRivestPage = {
    "SpeedButtonInfo", "SpeedButtonHelp", "SpeedButtonBeenden", "PageControl", "SpeedButtonSchluessel",
    "SpeedButtonCodieren", "SpeedButtonDecodieren", "SpeedButtonAlleBloecke", "SpeedButtonEigenerSchluessel",
    "SpeedButtonRechenweg", "SpeedButtonArbeitsblattRivest", "EditP", "EditQ", "EditT", "EditS", "EditM",
    "EditNachricht", "EditCodiert", "EditDecodiert", "Memo"};

// What a person can see or hear after pressing a button, to compare a key
// press with a click.
QStringList Outcome(const ScriptedDialogs& dialogs, const QStringList& targets)
{
    TFormMain* f = FormMain;
    return {QStringLiteral("help %1").arg(Hinweise->isVisible()),
            QStringLiteral("about %1").arg(AboutBox->isVisible()),
            QStringLiteral("page %1").arg(f->PageControl->currentIndex()),
            dialogs.inputsSeen.join(';'),
            dialogs.messagesSeen.join(';'),
            f->EditTastatur->text(),
            f->EditLampen->text(),
            f->EditKonstellation->text(),
            f->EditP->text() + ' ' + f->EditM->text(),
            f->EditCodiert->text(),
            f->Announcer->LastSaid() + '|' + f->Announcer->Waiting(),
            targets.join(';')};
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }
    void cleanup()
    {
        UseLanguage(Language::German);
        tk::SetZoom(100);
    }

    // ---------------------------------------------------------------- Tab order

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("rotor page") << "main" << kRotorPage;
        QTest::newRow("Rivest page") << "rivest" << kRivestPage;
        QTest::newRow("help window") << "help" << QStringList{"MemoHilfe", "BitBtn1"};
        QTest::newRow("about box") << "about" << QStringList{"BitBtnSchliessen", "ButtonWebseite", "ButtonMail"};
    }

    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        ProgramWindows windows;
        QWidget* w = FormMain;
        QVERIFY(MakeActive(FormMain));
        if (window == "rivest") {
            KeyIntoWindow(w, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(FormMain->PageControl->currentWidget(), FormMain->TabSheetPgP);
        } else if (window == "help") {
            KeyIntoWindow(w, Qt::Key_F1);
            w = Hinweise;
            QVERIFY(WaitUntilActive(w));
        } else if (window == "about") {
            QVERIFY(TabTo(w, "SpeedButtonInfo"));
            KeyIntoWindow(w, Qt::Key_Space);
            w = AboutBox;
            QVERIFY(WaitUntilActive(w));
        }
        if (window == "help" || window == "about")
            QCOMPARE(Focus(), stops.first()); // where the window puts it first
        QVERIFY(TabTo(w, stops.first()));

        QStringList forward;
        for (int n = 0; n < stops.size(); ++n) {
            Tab(w);
            forward << Focus();
        }
        QCOMPARE(forward, stops.mid(1) + stops.mid(0, 1));

        QStringList backward;
        for (int n = 0; n < stops.size(); ++n) {
            BackTab(w);
            backward << Focus();
        }
        QStringList reversed(stops.rbegin(), stops.rend());
        QCOMPARE(backward, reversed);
    }

    // ---------------------------------------------------------------- the keyboard

    void keyboardArrows_data()
    {
        QTest::addColumn<QList<int>>("arrows");
        QTest::addColumn<QString>("key");
        const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;
        QTest::newRow("Left wraps round the top row") << QList<int>{L} << "SpeedButtonP";
        QTest::newRow("Right along the row") << QList<int>{R, R} << "SpeedButtonE";
        QTest::newRow("Right wraps round the top row") << QList<int>{L, R} << "SpeedButtonQ";
        QTest::newRow("Down to the nearest key") << QList<int>{D} << "SpeedButtonA";
        QTest::newRow("Down from the middle of the row") << QList<int>{R, R, D} << "SpeedButtonD";
        QTest::newRow("Down twice") << QList<int>{D, D} << "SpeedButtonY";
        QTest::newRow("Left wraps round the bottom row") << QList<int>{D, D, L} << "SpeedButtonM";
        QTest::newRow("Up from the bottom row") << QList<int>{D, D, R, U} << "SpeedButtonS";
        QTest::newRow("Up at the top row stays") << QList<int>{U} << "SpeedButtonQ";
        QTest::newRow("Down at the bottom row stays") << QList<int>{D, D, D} << "SpeedButtonY";
        QTest::newRow("Down from the end of the top row") << QList<int>{L, D} << "SpeedButtonL";
    }

    void keyboardArrows()
    {
        QFETCH(QList<int>, arrows);
        QFETCH(QString, key);
        ProgramWindows windows;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        QVERIFY(TabTo(f, "SpeedButtonQ"));
        for (int arrow : arrows)
            KeyIntoWindow(f, Qt::Key(arrow));
        QCOMPARE(Focus(), key);
        // The keyboard stays one stop, and Tab comes back to the key gone to.
        Tab(f);
        QCOMPARE(Focus(), QStringLiteral("DrawGridLampen"));
        BackTab(f);
        QCOMPARE(Focus(), key);
        // The arrows only moved the focus: nothing was typed.
        QCOMPARE(f->EditTastatur->text(), QString());
    }

    // ---------------------------------------------------------------- Space and Enter

    void spaceAndEnterPressAsAClickDoes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        const char* rows[][2] = {
            {"main", "SpeedButtonInfo"},        {"main", "SpeedButtonHelp"},
            {"main", "SpeedButtonNeu"},         {"main", "SpeedButtonAusgangsKonstellation"},
            {"main", "SpeedButtonQ"},           {"rivest", "SpeedButtonSchluessel"},
            {"rivest", "SpeedButtonCodieren"},  {"rivest", "SpeedButtonDecodieren"},
            {"help", "BitBtn1"},                {"about", "BitBtnSchliessen"},
            {"about", "ButtonWebseite"},        {"about", "ButtonMail"},
        };
        for (const auto& row : rows)
            for (const char* how : {"click", "Space", "Enter"})
                QTest::addRow("%s %s", row[1], how) << row[0] << row[1];
    }

    void spaceAndEnterPressAsAClickDoes()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        // The same button clicked in a program of its own, the oracle.
        QStringList before;
        const auto press = [&](const char* how) {
            ProgramWindows windows;
            ScriptedDialogs dialogs;
            dialogs.answers = {{false, {}}};
            QStringList targets;
            tk::SetUrlOpener([&](const QString& target, const QUrl&) { targets << target; });
            QWidget* w = FormMain;
            if (!MakeActive(w))
                return QStringList{"main window not active"};
            if (window == "rivest")
                FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
            if (window == "help" || window == "about") {
                Click(FormMain, window == "help" ? "SpeedButtonHelp" : "SpeedButtonInfo");
                w = window == "help" ? static_cast<QWidget*>(Hinweise) : AboutBox;
                if (!WaitUntilActive(w))
                    return QStringList{"window not active"};
            }
            if (QByteArray(how) == "click") {
                before = Outcome(dialogs, targets);
                Click(w, button.toLatin1().constData());
            } else {
                if (!TabTo(w, button))
                    return QStringList{"not a Tab stop"};
                KeyIntoWindow(w, QByteArray(how) == "Space" ? Qt::Key_Space : Qt::Key_Return);
            }
            tk::SetUrlOpener(nullptr);
            return Outcome(dialogs, targets);
        };
        const QString how = QString::fromLatin1(QTest::currentDataTag()).section(' ', -1);
        const QStringList clicked = press("click");
        QVERIFY(clicked != before); // the click did something to compare with
        QCOMPARE(press(how.toLatin1().constData()), clicked);
    }

    // ---------------------------------------------------------------- command keys

    void commandKeys_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("focusFirst");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("expect");
        for (Language language : {Language::German, Language::English}) {
            const char* tag = language == Language::German ? "de" : "en";
            const auto row = [&](const char* name, const char* focus, QKeyCombination key, const char* expect) {
                QTest::addRow("%s: %s", tag, name) << language << focus << QKeySequence(key) << expect;
            };
            row("F1 from a field", "EditTastatur", Qt::Key_F1, "help");
            row("F1 from a table", "StringGridWalze2", Qt::Key_F1, "help");
            row("Ctrl+Tab from a key", "SpeedButtonQ", Qt::CTRL | Qt::Key_Tab, "page 1");
            row("Ctrl+PageDown from a table", "StringGridWalze1", Qt::CTRL | Qt::Key_PageDown, "page 1");
            row("Ctrl+Shift+Tab from the toolbar", "SpeedButtonHelp", Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
                "page 1");
            row("Ctrl+PageUp from a field", "EditLampen", Qt::CTRL | Qt::Key_PageUp, "page 1");
            row("Alt+N asks for a start position", "EditTastatur", Qt::ALT | Qt::Key_N, "dialog");
            row("Alt+A returns to the start position", "DrawGridLampen", Qt::ALT | Qt::Key_A, "new message");
            row("Alt+S is not the rotor page's", "EditTastatur", Qt::ALT | Qt::Key_S, "nothing");
            row("Alt+S makes a key pair", "rivest", Qt::ALT | Qt::Key_S, "key");
            row("Alt+C encodes", "rivest", Qt::ALT | Qt::Key_C, "refused");
            row("Alt+D decodes", "rivest", Qt::ALT | Qt::Key_D, "refused");
            row("Alt+N is not the Rivest page's", "rivest", Qt::ALT | Qt::Key_N, "nothing");
        }
    }

    void commandKeys()
    {
        QFETCH(Language, language);
        QFETCH(QString, focusFirst);
        QFETCH(QKeySequence, key);
        QFETCH(QString, expect);
        UseLanguage(language);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        dialogs.answers = {{false, {}}};
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        if (focusFirst == "rivest") {
            KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
            focusFirst = "EditNachricht";
        }
        QVERIFY(TabTo(f, focusFirst));
        TestPause* pause = PauseOnTestClock(f);
        const QStringList before = Outcome(dialogs, {});
        const int said = f->Announcer->SaidCount();
        KeyIntoWindow(f, key[0].key(), key[0].keyboardModifiers());
        pause->Pass(tk::TAnnouncer::kPause);

        if (expect == "help") {
            QVERIFY(WaitUntilActive(Hinweise));
            QCOMPARE(QApplication::focusWidget(), Hinweise->MemoHilfe);
        } else if (expect.startsWith("page")) {
            QCOMPARE(f->PageControl->currentIndex(), expect.section(' ', 1).toInt());
            // The tab bar has the focus and names the page.
            QCOMPARE(QApplication::focusWidget(), f->PageControl->tabBar());
        } else {
            // A command of the page leaves the focus where it was.
            QCOMPARE(Focus(), focusFirst);
            const QStringList after = Outcome(dialogs, {});
            if (expect == "nothing") {
                QCOMPARE(after, before);
                QCOMPARE(f->Announcer->SaidCount(), said);
            } else if (expect == "dialog") {
                QCOMPARE(dialogs.inputsSeen.size(), 1);
            } else if (expect == "new message") {
                QCOMPARE(f->Announcer->SaidCount(), said + 1);
                QVERIFY(f->Announcer->LastSaid().contains(f->EditKonstellation->text()));
            } else if (expect == "key") {
                QVERIFY(!f->EditP->text().isEmpty());
                QCOMPARE(f->Announcer->SaidCount(), said + 1);
            } else if (expect == "refused") {
                QCOMPARE(dialogs.messagesSeen.size(), 1);
            }
        }
        // Escape closes the help window again.
        if (expect == "help") {
            KeyIntoWindow(Hinweise, Qt::Key_Escape);
            QVERIFY(!Hinweise->isVisible());
        }
    }

    void escapeClosesTheSecondaryWindows_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("help window") << QByteArray("SpeedButtonHelp");
        QTest::newRow("about box") << QByteArray("SpeedButtonInfo");
    }

    void escapeClosesTheSecondaryWindows()
    {
        QFETCH(QByteArray, button);
        ProgramWindows windows;
        QVERIFY(MakeActive(FormMain));
        Click(FormMain, button.constData());
        QWidget* shown = button == "SpeedButtonHelp" ? static_cast<QWidget*>(Hinweise) : AboutBox;
        QVERIFY(WaitUntilActive(shown));
        // Wherever the focus is in the window.
        Tab(shown);
        KeyIntoWindow(shown, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        // Escape in the main window closes nothing and ends nothing.
        QVERIFY(MakeActive(FormMain));
        KeyIntoWindow(FormMain, Qt::Key_Escape);
        QVERIFY(FormMain->isVisible());
    }

    // Runs the event loop, one whole program per row.
    void ctrlQEndsTheProgramFromEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("help window") << "help";
        QTest::newRow("about box") << "about";
    }

    void ctrlQEndsTheProgramFromEveryWindow()
    {
        QFETCH(QString, window);
        ProgramWindows windows;
        QVERIFY(MakeActive(FormMain));
        QWidget* w = FormMain;
        if (window != "main") {
            Click(FormMain, window == "help" ? "SpeedButtonHelp" : "SpeedButtonInfo");
            w = window == "help" ? static_cast<QWidget*>(Hinweise) : AboutBox;
            QVERIFY(WaitUntilActive(w));
        }
        QTimer::singleShot(0, w, [w] { KeyIntoWindow(w, Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(ExitCodeWithin5Seconds(), 0);
    }

    void toolTipsTellTheKeys_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("key");
        const auto rows = [](Language l, const char* tag, const QStringList& hints, const QString& ctrl) {
            const char* buttons[] = {"SpeedButtonHelp", "SpeedButtonBeenden", "SpeedButtonNeu",
                                     "SpeedButtonAusgangsKonstellation", "SpeedButtonSchluessel",
                                     "SpeedButtonCodieren", "SpeedButtonDecodieren", "SpeedButtonSchrittweise"};
            const QStringList keys = {"F1", ctrl + "+Q", "Alt+N", "Alt+A", "Alt+S", "Alt+C", "Alt+D", "Alt+W"};
            for (int i = 0; i < 8; ++i)
                QTest::addRow("%s %s", tag, buttons[i]) << l << buttons[i] << hints[i] << keys[i];
        };
        rows(Language::German, "de",
             {"Hinweise", "Beenden", "Neue Walzenstellung/ Neue Nachricht",
              "Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht",
              "Schlüssel erzeugen", "Nachricht codieren", "Nachricht decodieren", "Signalweg Schritt für Schritt zeigen"},
             "Strg");
        rows(Language::English, "en",
             {"Notes", "Quit", "New start position / new message",
              "Reset the rotors to the start position of the last message / new message", "Generate key pair",
              "Encrypt the message", "Decrypt the message", "Show the signal path step by step"},
             "Ctrl");
    }

    void toolTipsTellTheKeys()
    {
        QFETCH(Language, language);
        QFETCH(QString, button);
        QFETCH(QString, hint);
        QFETCH(QString, key);
        UseLanguage(language);
        auto form = StartMainWindow();
        auto* b = Find<tk::TSpeedButton>(form.get(), button.toLatin1().constData());
        QCOMPARE(b->toolTip(), hint + " (" + key + ")");
        QCOMPARE(b->accessibleName(), hint);
    }

    // ---------------------------------------------------------------- commands

    // Each command is one action: made once, owned where its keys are to
    // work, holding every key the command has, the desktop's standard key
    // where there is one, and the tool tip its button shows. Every one of
    // its keys, pressed into the window, triggers that action and no other.
    void eachCommandIsOneActionWithAllItsKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("button");
        const int window = Qt::WindowShortcut;
        const int everywhere = Qt::ApplicationShortcut;
        const int none = QKeySequence::UnknownKey;
        const auto row = [](const char* where, const char* name, const QStringList& keys, int standard, int context,
                            const char* button) {
            QTest::addRow("%s %s", where, name) << where << name << keys << standard << context << button;
        };
        row("main", "ActionInfo", {}, none, window, "SpeedButtonInfo");
        row("main", "ActionHelp", {"F1"}, QKeySequence::HelpContents, everywhere, "SpeedButtonHelp");
        row("main", "ActionBeenden", {"Ctrl+Q"}, QKeySequence::Quit, everywhere, "SpeedButtonBeenden");
        row("main", "ActionVollbild", {"F11"}, none, window, "");
        row("main", "ActionNextPage", {"Ctrl+Tab", "Ctrl+PgDown"}, none, window, "");
        row("main", "ActionPreviousPage", {"Ctrl+Shift+Backtab", "Ctrl+Shift+Tab", "Ctrl+PgUp"}, none, window, "");
        row("enigma", "ActionNeu", {"Alt+N"}, none, window, "SpeedButtonNeu");
        row("enigma", "ActionAusgangsKonstellation", {"Alt+A"}, none, window, "SpeedButtonAusgangsKonstellation");
        row("rivest", "ActionSchluessel", {"Alt+S"}, none, window, "SpeedButtonSchluessel");
        row("rivest", "ActionCodieren", {"Alt+C"}, none, window, "SpeedButtonCodieren");
        row("rivest", "ActionDecodieren", {"Alt+D"}, none, window, "SpeedButtonDecodieren");
        row("rivest", "ActionAlleBloecke", {"Alt+B"}, none, window, "SpeedButtonAlleBloecke");
        row("rivest", "ActionEigenerSchluessel", {"Alt+E"}, none, window, "SpeedButtonEigenerSchluessel");
        row("rivest", "ActionRechenweg", {"Alt+R"}, none, window, "SpeedButtonRechenweg");
        row("enigma", "ActionArbeitsblattEnigma", {}, QKeySequence::Print, window, "SpeedButtonArbeitsblattEnigma");
        row("rivest", "ActionArbeitsblattRivest", {}, QKeySequence::Print, window, "SpeedButtonArbeitsblattRivest");
        row("enigma", "ActionSchrittweise", {"Alt+W"}, none, window, "SpeedButtonSchrittweise");
        row("enigma", "ActionWeiter", {"Alt+Right"}, none, window, "SpeedButtonWeiter");
        row("enigma", "ActionEintippen", {}, QKeySequence::Paste, window, "");
        row("EditLampen", "ActionFuenfergruppen", {}, none, Qt::WidgetShortcut, "");
        row("EditLampenKopie", "ActionFuenfergruppen", {}, none, Qt::WidgetShortcut, "");
        row("app", "ActionZoomIn", {"Ctrl++", "Ctrl+=", "Ctrl+Num++", "Ctrl+Shift++"}, QKeySequence::ZoomIn,
            everywhere, "");
        row("app", "ActionZoomOut", {"Ctrl+-", "Ctrl+Num+-"}, QKeySequence::ZoomOut, everywhere, "");
        row("app", "ActionZoomReset", {"Ctrl+0"}, none, everywhere, "");
        row("help", "ActionClose", {"Esc"}, none, window, "");
        row("about", "ActionClose", {"Esc"}, none, window, "");
        row("blocks", "ActionClose", {"Esc"}, none, window, "");
    }

    void eachCommandIsOneActionWithAllItsKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        QFETCH(int, standard);
        QFETCH(int, context);
        QFETCH(QString, button);
        ProgramWindows windows;
        QVERIFY(MakeActive(FormMain));
        // The window the keys go into, open and active.
        QWidget* w = FormMain;
        if (window == "help" || window == "about" || window == "blocks" || window == "app") {
            Click(FormMain, window == "about" ? "SpeedButtonInfo"
                            : window == "blocks" ? "SpeedButtonAlleBloecke"
                                                 : "SpeedButtonHelp");
            w = window == "about" ? static_cast<QWidget*>(AboutBox)
                : window == "blocks" ? static_cast<QWidget*>(AlleBloecke)
                                     : static_cast<QWidget*>(Hinweise);
            QVERIFY(WaitUntilActive(w));
        }

        // One action of that name in the program (the close command: one in
        // each window that closes by Escape).
        // (A message field's own command is the field's.)
        QWidget* field = window.startsWith("Edit") ? Find(FormMain, window.toLatin1().constData()) : nullptr;
        QObject* owner = window == "app"      ? static_cast<QObject*>(qApp)
                         : window == "enigma" ? static_cast<QObject*>(FormMain->TabSheetEnigma)
                         : window == "rivest" ? static_cast<QObject*>(FormMain->TabSheetPgP)
                         : field              ? static_cast<QObject*>(field)
                                              : static_cast<QObject*>(w);
        QList<QAction*> named = qApp->findChildren<QAction*>(action, Qt::FindDirectChildrenOnly);
        for (QWidget* top : QApplication::topLevelWidgets())
            named += top->findChildren<QAction*>(action);
        if (action == "ActionClose" || field)
            named.removeIf([owner](QAction* a) { return a->parent() != owner; });
        QCOMPARE(named.size(), 1);
        QAction* a = named.front();
        QCOMPARE(a->parent(), owner);
        // Its keys work where its owner is: the window, the page, or, for
        // the zoom, every window of the program.
        const QList<QWidget*> carriers = window == "app" ? QList<QWidget*>{FormMain, Hinweise, AboutBox}
                                                         : QList<QWidget*>{qobject_cast<QWidget*>(owner)};
        for (QWidget* carrier : carriers)
            QVERIFY2(carrier->actions().contains(a), qPrintable(carrier->objectName()));

        // Every key the command has, then the desktop's standard ones not
        // among them, each once.
        QStringList expected = keys;
        if (standard != QKeySequence::UnknownKey)
            for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::StandardKey(standard)))
                if (!expected.contains(key.toString(QKeySequence::PortableText)))
                    expected << key.toString(QKeySequence::PortableText);
        QStringList actual;
        for (const QKeySequence& key : a->shortcuts())
            actual << key.toString(QKeySequence::PortableText);
        QCOMPARE(actual, expected);
        QCOMPARE(int(a->shortcutContext()), context);

        // The tool tip names the first key, and the button shows the
        // action's tool tip and text.
        const QString text = tk::PlainText(a);
        QVERIFY(!text.isEmpty());
        QCOMPARE(a->toolTip(), a->shortcuts().isEmpty()
                                   ? text
                                   : text + " (" + a->shortcut().toString(QKeySequence::NativeText) + ")");
        if (!button.isEmpty()) {
            auto* b = Find<tk::TSpeedButton>(FormMain, button.toLatin1().constData());
            QCOMPARE(b->Action(), a);
            QCOMPARE(b->toolTip(), a->toolTip());
            QCOMPARE(b->accessibleName(), text);
            QCOMPARE(b->accessibleDescription(), a->shortcut().toString(QKeySequence::NativeText));
        }

        // Each key, pressed into the window, triggers the action. What the
        // command does is taken off first, so that no key opens a dialog,
        // turns a page or ends the test.
        QObject::disconnect(a, &QAction::triggered, a, nullptr);
        // (Weiter works only while a letter is under way.)
        a->setEnabled(true);
        if (window == "rivest") {
            KeyIntoWindow(FormMain, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(FormMain->PageControl->currentWidget(), FormMain->TabSheetPgP);
        }
        QSignalSpy triggered(a, &QAction::triggered);
        const QList<QWidget*> into = window == "app" ? QList<QWidget*>{w, FormMain} : QList<QWidget*>{w};
        for (QWidget* target : into) {
            if (target != QApplication::activeWindow())
                QVERIFY(MakeActive(target));
            for (const QKeySequence& key : a->shortcuts()) {
                const int before = int(triggered.count());
                KeyIntoWindow(target, key[0].key(), key[0].keyboardModifiers());
                QVERIFY2(triggered.count() == before + 1,
                         qPrintable(key.toString() + " in " + target->objectName()));
            }
        }
        // Nothing but actions: no loose shortcut anywhere.
        for (QWidget* top : QApplication::topLevelWidgets())
            QCOMPARE(top->findChildren<QShortcut*>().size(), 0);
        QCOMPARE(qApp->findChildren<QShortcut*>().size(), 0);
    }

    // The buttons follow their command: a new key, text or state of the
    // action is what the tool tip, the name, the description and the button
    // show.
    void buttonsFollowTheirCommand()
    {
        auto form = StartMainWindow();
        tk::TSpeedButton* help = form->SpeedButtonHelp;
        form->ActionHelp->setShortcuts({QKeySequence(Qt::Key_F2)});
        QCOMPARE(form->ActionHelp->toolTip(), QStringLiteral("Hinweise (F2)"));
        QCOMPARE(help->toolTip(), QStringLiteral("Hinweise (F2)"));
        QCOMPARE(help->accessibleDescription(), QStringLiteral("F2"));
        form->ActionHelp->setText(QStringLiteral("Hilfe"));
        QCOMPARE(help->toolTip(), QStringLiteral("Hilfe (F2)"));
        QCOMPARE(help->accessibleName(), QStringLiteral("Hilfe"));
        form->ActionHelp->setEnabled(false);
        QVERIFY(!help->isEnabled());
        form->ActionHelp->setEnabled(true);
        QVERIFY(help->isEnabled());
        // The toolbar names the full screen's key, from its command.
        QCOMPARE(form->ToolBarMain->toolTip(), form->ActionVollbild->toolTip());
        form->ActionVollbild->setShortcuts({QKeySequence(Qt::Key_F12)});
        QCOMPARE(form->ToolBarMain->toolTip(), QStringLiteral("Vollbild (F12)"));
        // A toggle's button shows the toggle's state, however it was set.
        form->ActionSchrittweise->setChecked(true);
        QVERIFY(form->SpeedButtonSchrittweise->isChecked());
        form->ActionSchrittweise->setChecked(false);
        QVERIFY(!form->SpeedButtonSchrittweise->isChecked());
        // The glyph drawn for the zoom stays through every change.
        QVERIFY(!help->icon().isNull());
        QCOMPARE(help->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // A click triggers the command.
        QSignalSpy triggered(form->ActionInfo, &QAction::triggered);
        Click(form.get(), "SpeedButtonInfo");
        QCOMPARE(triggered.count(), 1);
    }

    // ---------------------------------------------------------------- read-only text

    void helpTextIsReadByKeys()
    {
        ProgramWindows windows;
        QVERIFY(MakeActive(FormMain));
        KeyIntoWindow(FormMain, Qt::Key_F1);
        QVERIFY(WaitUntilActive(Hinweise));
        QPlainTextEdit* text = Hinweise->MemoHilfe;
        // The first time: in the text, at its start.
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->textCursor().position(), 0);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        KeyIntoWindow(Hinweise, Qt::Key_Down);
        KeyIntoWindow(Hinweise, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 2);
        KeyIntoWindow(Hinweise, Qt::Key_End);
        QCOMPARE(text->textCursor().positionInBlock(), text->textCursor().block().length() - 1);
        KeyIntoWindow(Hinweise, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(text->textCursor().hasSelection());
        KeyIntoWindow(Hinweise, Qt::Key_PageDown);
        QVERIFY(text->textCursor().blockNumber() > 10);
        KeyIntoWindow(Hinweise, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
        KeyIntoWindow(Hinweise, Qt::Key_Home, Qt::ControlModifier);
        KeyIntoWindow(Hinweise, Qt::Key_Down);
        // Nothing was changed, and next time the reader is where they left.
        QCOMPARE(text->toPlainText(), HelpText());
        KeyIntoWindow(Hinweise, Qt::Key_Escape);
        QVERIFY(MakeActive(FormMain));
        KeyIntoWindow(FormMain, Qt::Key_F1);
        QVERIFY(WaitUntilActive(Hinweise));
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->textCursor().blockNumber(), 1);
    }

    void readOnlyFieldsAreReadByKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("start position") << "EditKonstellation";
        QTest::newRow("number field") << "EditM";
        QTest::newRow("secret exponent") << "EditT";
        QTest::newRow("decoded text") << "EditDecodiert";
        QTest::newRow("typed message") << "EditTastatur";
        QTest::newRow("coded message") << "EditLampen";
    }

    void readOnlyFieldsAreReadByKeys()
    {
        QFETCH(QString, field);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        // Something to read in every field.
        TypeOnKeyboard(f, QStringLiteral("HALLO"));
        f->EditNachricht->setText(QStringLiteral("Hallo Welt"));
        Click(f, "SpeedButtonSchluessel");
        Click(f, "SpeedButtonCodieren");
        Click(f, "SpeedButtonDecodieren");
        if (!kRotorPage.contains(field))
            KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(TabTo(f, field));
        QWidget* w = QApplication::focusWidget();
        const auto caret = [w] {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                return e->cursorPosition();
            return static_cast<tk::TTextField*>(w)->cursorPosition();
        };
        const auto selected = [w] {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                return e->selectedText();
            return static_cast<tk::TTextField*>(w)->selectedText();
        };
        const QString text = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                                         : static_cast<tk::TTextField*>(w)->text();
        QVERIFY(text.size() >= 3);
        // Tab selects nothing in a field that is only read: a screen reader
        // reads it rather than a selection.
        QCOMPARE(selected(), QString());
        KeyIntoWindow(f, Qt::Key_Home);
        QCOMPARE(caret(), 0);
        KeyIntoWindow(f, Qt::Key_Right);
        KeyIntoWindow(f, Qt::Key_Right);
        QCOMPARE(caret(), 2);
        KeyIntoWindow(f, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(selected(), text.mid(2));
        KeyIntoWindow(f, Qt::Key_End);
        QCOMPARE(caret(), text.size());
        // Read, not written: every key above left the text as it was.
        QCOMPARE(qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                             : static_cast<tk::TTextField*>(w)->text(),
                 text);
    }

    void memoIsReadByKeys()
    {
        ProgramWindows windows;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        KeyIntoWindow(f, Qt::Key_S, Qt::AltModifier);
        QVERIFY(TabTo(f, "Memo"));
        QTextCursor start = f->Memo->textCursor();
        start.movePosition(QTextCursor::Start);
        f->Memo->setTextCursor(start);
        KeyIntoWindow(f, Qt::Key_Down);
        QVERIFY(f->Memo->textCursor().position() > 0);
        KeyIntoWindow(f, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->Memo->textCursor().selectionEnd(), f->Memo->document()->characterCount() - 1);
        // Tab leaves the memo: it cannot be edited, so Tab is not text there.
        Tab(f);
        QCOMPARE(Focus(), QStringLiteral("SpeedButtonInfo"));
    }

    // ---------------------------------------------------------------- the focus seen

    void focusIsVisibleAtEveryZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("stop");
        for (int zoom : tk::kZoomSteps)
            for (const char* stop : {"SpeedButtonHelp", "SpeedButtonNeu", "SpeedButtonQ", "EditKonstellation",
                                     "EditTastatur", "DrawGridLampen", "StringGridWalze1", "PageControl"})
                QTest::addRow("%d %% %s", zoom, stop) << zoom << stop;
    }

    void focusIsVisibleAtEveryZoom()
    {
        QFETCH(int, zoom);
        QFETCH(QString, stop);
        ProgramWindows windows;
        TFormMain* f = FormMain;
        tk::SetZoom(zoom);
        QVERIFY(MakeActive(f));
        QVERIFY(TabTo(f, stop));
        QWidget* w = QApplication::focusWidget();
        const QImage focused = w->grab().toImage();
        Tab(f);
        QVERIFY(!w->hasFocus());
        const QImage unfocused = w->grab().toImage();
        QVERIFY2(focused != unfocused, "the control looks the same with and without the focus");
    }


    // ---------------------------------------------------------------- a blank while typing

    // The machine has no blank key: after a letter typed on the computer
    // keyboard, Space and Enter press nothing, whichever control the focus
    // was left on, and the letters after them arrive; once the person moves
    // the focus (Tab and Shift+Tab, the arrow keys, a click), they press the
    // focused control again.
    void blankWhileTypingPressesNothing_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Space on the first button at start, Tab and Shift+Tab")
            << "" << int(Qt::Key_Space) << "tab" << "about";
        QTest::newRow("Enter on the first button at start, a click") << "" << int(Qt::Key_Return) << "click"
                                                                      << "about";
        QTest::newRow("Space on a key, the arrow keys") << "SpeedButtonQ" << int(Qt::Key_Space) << "arrows" << "Q";
        QTest::newRow("Enter on the new-message button, Tab and Shift+Tab")
            << "SpeedButtonNeu" << int(Qt::Key_Return) << "tab" << "dialog";
    }

    void blankWhileTypingPressesNothing()
    {
        QFETCH(QString, stop);
        QFETCH(int, blank);
        QFETCH(QString, move);
        QFETCH(QString, pressed);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        if (!stop.isEmpty())
            QVERIFY(TabTo(f, stop));
        else
            stop = Focus(); // where the program puts the focus at start
        QCOMPARE(stop.isEmpty(), false);
        // "welt ab": the blank between the words, and Enter after them.
        for (Qt::Key k : {Qt::Key_W, Qt::Key_E, Qt::Key_L, Qt::Key_T})
            KeyIntoWindow(f, k);
        KeyIntoWindow(f, Qt::Key(blank));
        for (Qt::Key k : {Qt::Key_A, Qt::Key_B})
            KeyIntoWindow(f, k);
        KeyIntoWindow(f, Qt::Key(blank));
        KeyIntoWindow(f, Qt::Key(blank), Qt::ShiftModifier);
        QCOMPARE(f->EditTastatur->text(), QStringLiteral("WELTAB"));
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(dialogs.inputsSeen.isEmpty());
        QCOMPARE(Focus(), stop);

        if (move == "tab") {
            Tab(f);
            BackTab(f);
        } else if (move == "arrows") {
            KeyIntoWindow(f, Qt::Key_Right);
            KeyIntoWindow(f, Qt::Key_Left);
        } else {
            // A click on an on-screen key, which types and leaves the focus.
            Click(f, "SpeedButtonM");
        }
        QCOMPARE(Focus(), stop);
        const QString typed = f->EditTastatur->text();
        dialogs.answers = {{false, {}}};
        KeyIntoWindow(f, Qt::Key(blank));
        if (pressed == "about") {
            QVERIFY(WaitUntilActive(AboutBox));
        } else if (pressed == "dialog") {
            QCOMPARE(dialogs.inputsSeen.size(), 1);
        } else {
            QCOMPARE(f->EditTastatur->text(), typed + pressed);
        }
    }

    // ---------------------------------------------------------------- the focus seen at start

    // The window opens with its focus frame drawn: the focused control looks
    // at start as it does when Tab and Shift+Tab have brought the focus back
    // to it, and not as it does without the focus.
    void focusShowsFromTheFirstMoment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("main window") << "main" << "SpeedButtonInfo";
        QTest::newRow("about box") << "about" << "BitBtnSchliessen";
    }

    void focusShowsFromTheFirstMoment()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        ProgramWindows windows;
        QWidget* w = FormMain;
        QVERIFY(MakeActive(w));
        if (window == "about") {
            // Opened by a click, so that no key has moved any focus yet.
            Click(FormMain, "SpeedButtonInfo");
            w = AboutBox;
            QVERIFY(WaitUntilActive(w));
        }
        QCOMPARE(Focus(), control);
        QWidget* focused = QApplication::focusWidget();
        const QImage atStart = focused->grab().toImage();
        Tab(w);
        QVERIFY(!focused->hasFocus());
        const QImage unfocused = focused->grab().toImage();
        BackTab(w);
        QVERIFY(focused->hasFocus());
        const QImage byKeys = focused->grab().toImage();
        QVERIFY2(byKeys != unfocused, "the control looks the same with and without the focus");
        QVERIFY2(atStart == byKeys, "at start the control does not show the focus as it does after Tab");
    }

    // ---------------------------------------------------------------- results after a pause

    // Results wait until no key has been pressed for the pause, then all of
    // a burst are told as one notification: the lamps first, "Lampe P" or
    // "Lampen P X S", then the other results in the order they came. A
    // script of keys and milliseconds: a letter types it, "^Tab" is
    // Ctrl+Tab, "@S" Alt+S, "#Q" clicks the on-screen key Q, a number lets
    // that many milliseconds pass without a key.
    void resultsWaitForAPause_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("told");
        const QString key = QStringLiteral("Schlüssel: p 17099, q 23813, t 80999563, s 86082683, m 407178487");
        const auto row = [](const char* name, Language l, const char* script, const QStringList& told) {
            QTest::newRow(name) << l << QString::fromUtf8(script) << told;
        };
        row("a burst of letters", Language::German, "H 200 A 200 L 200 L 200 O", {"Lampen P X S U M"});
        row("a single slow letter", Language::German, "H", {"Lampe P"});
        row("a key press just inside the pause puts it off", Language::German, "H 599 A 599 L", {"Lampen P X S"});
        row("two bursts", Language::German, "H 200 A 600 L 100 L", {"Lampen P X", "Lampen S U"});
        row("a command key puts the pause off too", Language::German, "H 500 ^Tab 500 @S 500 ^Tab",
            {"Lampe P. " + key});
        row("a key pair after two lamps", Language::German, "H 100 A 100 ^Tab 100 @S",
            {"Lampen P X. " + key});
        row("the lamps first, then the new message", Language::German, "H 100 @A 100 H",
            {"Lampen P P. Ausgangsstellung JKO, neue Nachricht"});
        row("a click waits too", Language::German, "#H", {"Lampe P"});
        row("en: a burst of letters", Language::English, "H 200 A 200 L 200 L 200 O", {"Lamps P X S U M"});
        row("en: a single slow letter", Language::English, "H", {"Lamp P"});
    }

    void resultsWaitForAPause()
    {
        QFETCH(Language, language);
        QFETCH(QString, script);
        QFETCH(QStringList, told);
        UseLanguage(language);
        ProgramWindows windows;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        TestPause* pause = PauseOnTestClock(f);
        QStringList heard;
        const auto pass = [&](int ms) {
            const int before = f->Announcer->SaidCount();
            pause->Pass(ms);
            QVERIFY(f->Announcer->SaidCount() <= before + 1);
            if (f->Announcer->SaidCount() > before)
                heard << f->Announcer->LastSaid();
        };
        for (const QString& step : script.split(' ')) {
            bool number = false;
            const int ms = step.toInt(&number);
            if (number)
                pass(ms);
            else if (step == "^Tab")
                KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
            else if (step.startsWith('@'))
                KeyIntoWindow(f, Qt::Key(Qt::Key_A + step.at(1).unicode() - 'A'), Qt::AltModifier);
            else if (step.startsWith('#'))
                Click(f, ("SpeedButton" + step.mid(1)).toLatin1().constData());
            else
                KeyIntoWindow(f, Qt::Key(Qt::Key_A + step.at(0).unicode() - 'A'));
        }
        // Nothing of the last burst before the pause is over, all of it then.
        const QStringList before = heard;
        pass(tk::TAnnouncer::kPause - 1);
        QCOMPARE(heard, before);
        pass(1);
        QCOMPARE(heard, told);
        // And nothing more afterwards.
        pass(10 * tk::TAnnouncer::kPause);
        QCOMPARE(heard, told);
    }

    // The lamps of a long burst are cut like every long result: the first
    // 200 characters of letters and blanks, then the mark.
    void aLongBurstOfLampsIsCut()
    {
        ProgramWindows windows;
        TFormMain* f = FormMain;
        QVERIFY(MakeActive(f));
        TestPause* pause = PauseOnTestClock(f);
        for (int n = 0; n < 150; ++n) {
            KeyIntoWindow(f, Qt::Key(Qt::Key_A + n % 26));
            pause->Pass(100);
        }
        QCOMPARE(f->Announcer->SaidCount(), 0);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(f->Announcer->SaidCount(), 1);
        const QString lamps = f->EditLampen->text();
        QCOMPARE(lamps.size(), 150);
        QStringList first;
        for (int n = 0; n < 100; ++n)
            first << lamps.mid(n, 1);
        QCOMPARE(f->Announcer->LastSaid(), "Lampen " + first.join(' ') + " … (gekürzt)");
    }


    // ---------------------------------------------------------------- each thing said once

    // The about box is a dialog to screen readers, described by what it
    // tells: program, version, author, read out as it opens.
    void aboutBoxTellsItsContentAsItOpens_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("de") << Language::German;
        QTest::newRow("en") << Language::English;
    }

    void aboutBoxTellsItsContentAsItOpens()
    {
        QFETCH(Language, language);
        UseLanguage(language);
        ProgramWindows windows;
        QVERIFY(MakeActive(FormMain));
        QVERIFY(TabTo(FormMain, "SpeedButtonInfo"));
        KeyIntoWindow(FormMain, Qt::Key_Space);
        QVERIFY(WaitUntilActive(AboutBox));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(AboutBox);
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QCOMPARE(box->text(QAccessible::Name), language == Language::German ? QStringLiteral("Info")
                                                                             : QStringLiteral("About"));
        const QString author = QString::fromUtf8(language == Language::German ? program_info::kAuthor
                                                                              : program_info::kAuthorEn);
        QCOMPARE(box->text(QAccessible::Description),
                 ProgramTitle() + ", Version " + QString::fromUtf8(program_info::kVersionShort) + ", " + author);
        // The same words as the box shows.
        QCOMPARE(box->text(QAccessible::Description),
                 AboutBox->ProductName->text() + ", " + AboutBox->Version->text() + ", " + AboutBox->Copyright->text());
        // Its lines label the box: a screen reader reads them once, in the
        // description, and not again as labels of nothing.
        for (QWidget* line : {static_cast<QWidget*>(AboutBox->ProductName), static_cast<QWidget*>(AboutBox->Version),
                              static_cast<QWidget*>(AboutBox->Copyright)}) {
            const auto relations = QAccessible::queryAccessibleInterface(line)->relations(QAccessible::Labelled);
            QVERIFY2(relations.size() == 1 && relations.front().first->object() == AboutBox,
                     qPrintable(line->objectName()));
        }
    }

    // A button whose name says what it does is described by its key alone:
    // a screen reader says the name, then the key, not the name twice. The
    // tool tip keeps both.
    void buttonsAreDescribedByTheirKey_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        const char* rows[][3] = {
            {"SpeedButtonHelp", "F1", "F1"},
            {"SpeedButtonBeenden", "Strg+Q", "Ctrl+Q"},
            {"SpeedButtonNeu", "Alt+N", "Alt+N"},
            {"SpeedButtonAusgangsKonstellation", "Alt+A", "Alt+A"},
            {"SpeedButtonSchluessel", "Alt+S", "Alt+S"},
            {"SpeedButtonCodieren", "Alt+C", "Alt+C"},
            {"SpeedButtonDecodieren", "Alt+D", "Alt+D"},
            {"SpeedButtonAlleBloecke", "Alt+B", "Alt+B"},
            {"SpeedButtonArbeitsblattEnigma", "Strg+P", "Ctrl+P"},
            {"SpeedButtonArbeitsblattRivest", "Strg+P", "Ctrl+P"},
        };
        for (const auto& row : rows) {
            QTest::addRow("de %s", row[0]) << Language::German << row[0] << row[1];
            QTest::addRow("en %s", row[0]) << Language::English << row[0] << row[2];
        }
    }

    void buttonsAreDescribedByTheirKey()
    {
        QFETCH(Language, language);
        QFETCH(QString, button);
        QFETCH(QString, key);
        UseLanguage(language);
        ProgramWindows windows;
        auto* b = Find<QAbstractButton>(FormMain, button.toLatin1().constData());
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(b);
        QVERIFY(told);
        const QString name = told->text(QAccessible::Name);
        QCOMPARE(told->text(QAccessible::Description), key);
        QVERIFY(!key.contains(name));
        QCOMPARE(b->toolTip(), QStringLiteral("%1 (%2)").arg(name, key));
    }

    // ---------------------------------------------------------------- results told

    void everyResultIsToldOnce()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        tk::TAnnouncer* told = f->Announcer;
        TestPause* pause = PauseOnTestClock(f);
        QVERIFY(MakeActive(f));
        QVERIFY(TabTo(f, "SpeedButtonQ"));
        int said = told->SaidCount();
        // Each result after a pause of its own.
        const auto expectTold = [&](const QString& text) {
            pause->Pass(tk::TAnnouncer::kPause);
            ++said;
            QCOMPARE(told->SaidCount(), said);
            QCOMPARE(told->LastSaid(), text);
        };

        // A fresh machine types HALLO as PXSUM, on the computer keyboard or
        // on the focused on-screen key.
        const QString coded = QStringLiteral("PXSUM");
        const Qt::Key typed[] = {Qt::Key_H, Qt::Key_A, Qt::Key_L, Qt::Key_L};
        for (int i = 0; i < 4; ++i) {
            KeyIntoWindow(f, typed[i]);
            expectTold(QStringLiteral("Lampe ") + coded[i]);
        }
        KeyIntoWindow(f, Qt::Key_Right, Qt::NoModifier); // Q to W
        KeyIntoWindow(f, Qt::Key_Left, Qt::NoModifier);
        QCOMPARE(Focus(), QStringLiteral("SpeedButtonQ"));
        for (int i = 0; i < 8; ++i)
            KeyIntoWindow(f, Qt::Key_Right); // to O
        QCOMPARE(Focus(), QStringLiteral("SpeedButtonO"));
        KeyIntoWindow(f, Qt::Key_Space);
        expectTold(QStringLiteral("Lampe M"));
        QCOMPARE(f->EditLampen->text(), coded);
        // Every key so far left the focus on the keyboard.
        QCOMPARE(Focus(), QStringLiteral("SpeedButtonO"));

        const QString start = f->EditKonstellation->text();
        KeyIntoWindow(f, Qt::Key_A, Qt::AltModifier);
        expectTold(QStringLiteral("Ausgangsstellung %1, neue Nachricht").arg(start));
        dialogs.answers = {{true, QStringLiteral("ABC")}};
        KeyIntoWindow(f, Qt::Key_N, Qt::AltModifier);
        expectTold(QStringLiteral("Ausgangsstellung ABC, neue Nachricht"));
        QCOMPARE(Focus(), QStringLiteral("SpeedButtonO"));

        KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(TabTo(f, "EditNachricht"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hallo"));
        // The first key of a run, with the numbers a class can check by hand.
        KeyIntoWindow(f, Qt::Key_S, Qt::AltModifier);
        expectTold(QStringLiteral("Schlüssel: p 17099, q 23813, t 80999563, s 86082683, m 407178487"));
        QCOMPARE(f->EditP->text() + ' ' + f->EditQ->text() + ' ' + f->EditT->text() + ' ' + f->EditS->text() + ' ' +
                     f->EditM->text(),
                 QStringLiteral("17099 23813 80999563 86082683 407178487"));
        KeyIntoWindow(f, Qt::Key_C, Qt::AltModifier);
        expectTold(QStringLiteral("Codierte Nachricht: ") + f->EditCodiert->text().trimmed());
        KeyIntoWindow(f, Qt::Key_D, Qt::AltModifier);
        expectTold(QStringLiteral("Decodierte Nachricht: Hallo"));
        QCOMPARE(Focus(), QStringLiteral("EditNachricht"));
        // A refusal is a message box, which the screen reader reads itself.
        f->EditNachricht->clear();
        KeyIntoWindow(f, Qt::Key_C, Qt::AltModifier);
        pause->Pass(tk::TAnnouncer::kPause);
        QCOMPARE(told->SaidCount(), said);
        QCOMPARE(dialogs.messagesSeen.size(), 1);
    }

    // A long code or decoded text is cut for the ear after 200 characters,
    // a code between two numbers.
    void longResultsAreCut()
    {
        ProgramWindows windows;
        TFormMain* f = FormMain;
        TestPause* pause = PauseOnTestClock(f);
        // A click is told after the pause too.
        const auto click = [&](const char* button) {
            Click(f, button);
            pause->Pass(tk::TAnnouncer::kPause);
        };
        const QString message = QString(QStringLiteral("Hallo Welt! ")).repeated(30);
        f->PageControl->setCurrentWidget(f->TabSheetPgP);
        click("SpeedButtonSchluessel");
        f->EditNachricht->setText(message);
        click("SpeedButtonCodieren");
        const QString code = f->EditCodiert->text().trimmed();
        QString told = f->Announcer->LastSaid();
        QVERIFY(told.startsWith(QStringLiteral("Codierte Nachricht: ")));
        QVERIFY(told.endsWith(QStringLiteral(" … (gekürzt)")));
        const QString part = told.mid(20).chopped(12);
        QVERIFY2(part.size() <= 200 && part.size() > 180, qPrintable(QString::number(part.size())));
        QVERIFY(code.startsWith(part));
        QCOMPARE(code.at(part.size()), QLatin1Char(' ')); // a whole number last

        click("SpeedButtonDecodieren");
        told = f->Announcer->LastSaid();
        QCOMPARE(told, QStringLiteral("Decodierte Nachricht: ") + message.left(200) + QStringLiteral(" … (gekürzt)"));

        // Just 200 characters are told whole.
        f->EditNachricht->setText(message.left(200));
        click("SpeedButtonCodieren");
        click("SpeedButtonDecodieren");
        QCOMPARE(f->Announcer->LastSaid(), QStringLiteral("Decodierte Nachricht: ") + message.left(200));
    }

    void resultsAreToldInEnglish()
    {
        UseLanguage(Language::English);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        TestPause* pause = PauseOnTestClock(f);
        QVERIFY(MakeActive(f));
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            KeyIntoWindow(f, k, modifiers);
            pause->Pass(tk::TAnnouncer::kPause);
        };
        key(Qt::Key_H);
        QCOMPARE(f->Announcer->LastSaid(), QStringLiteral("Lamp P"));
        key(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(f->Announcer->LastSaid(), "Start position " + f->EditKonstellation->text() + ", new message");
        key(Qt::Key_PageDown, Qt::ControlModifier);
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f->Announcer->LastSaid(), QStringLiteral("Key pair: p 17099, q 23813, t 80999563, s 86082683, m 407178487"));
        f->EditNachricht->setText(QString(QStringLiteral("Hello world! ")).repeated(30));
        key(Qt::Key_C, Qt::AltModifier);
        QVERIFY(f->Announcer->LastSaid().startsWith(QStringLiteral("Encrypted message: ")));
        QVERIFY(f->Announcer->LastSaid().endsWith(QStringLiteral(" … (shortened)")));
        key(Qt::Key_D, Qt::AltModifier);
        QVERIFY(f->Announcer->LastSaid().startsWith(QStringLiteral("Decrypted message: Hello world! ")));
    }
};

UI_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
