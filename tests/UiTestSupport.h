#pragma once

// Shared pieces of the window tests: a fresh main window made as at program
// start, and scripted answers to the modal dialogs.

#include "Main.h"
#include "Program.h"
#include "RandomSource.h"
#include "Toolkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTimer>
#include <QPushButton>
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <deque>
#include <memory>

// The test program's entry, as QTEST_MAIN makes it, but with the program's
// own application object: an exception escaping a handler becomes an error
// box (which ScriptedDialogs records as "Fehler|...") and the test goes on,
// so a fault fails an assertion instead of ending the test run.
#define UI_TEST_MAIN(TestObject)                          \
    int main(int argc, char* argv[])                      \
    {                                                     \
        TApplication app(argc, argv);                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);          \
        TestObject tc;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        return QTest::qExec(&tc, argc, argv);             \
    }

// Waits until the widget's window is the program's active window. Qt's own
// qWaitForWindowActive counts a window as active while the window it belongs
// to is, so it would not wait for the help window or the about box, which
// belong to the main window.
[[nodiscard]] inline bool WaitUntilActive(QWidget* w, int timeout = 5000)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w->window(); }, timeout);
}

// Whether a window manager runs on the X screen (scripts/with-xvfb --wm).
inline bool UnderWindowManager()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("XVFB_WM");
}

// Makes a window active as the person does by clicking into it: under a
// window manager through the window system (the program's own request
// would be refused as stealing the focus), else by asking Qt.
[[nodiscard]] inline bool Activate(QWidget* w)
{
    if (UnderWindowManager())
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                             QString::number(w->winId())}) == 0 &&
               WaitUntilActive(w);
    w->activateWindow();
    return WaitUntilActive(w);
}

// Presses a key as a person does: into the window, through the window
// system's path, so that shortcuts apply and the key reaches whichever
// control has the focus.
inline void KeyIntoWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

// Runs the event loop until the program ends it, at most five seconds;
// returns the exit code, or -1 when the loop had to be stopped.
inline int ExitCodeWithin5Seconds()
{
    bool timedOut = false;
    QTimer watchdog; // dies with the call, so it never fires into a later test
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(5000);
    const int code = QApplication::exec();
    return timedOut ? -1 : code;
}

// The announcer's pause on a clock the test moves on by hand: nothing is
// told until the test lets the time pass, however long the test takes.
class TestPause : public tk::TPauseTimer {
public:
    void Start(int ms) override
    {
        due_ = now_ + ms;
        active_ = true;
    }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }
    // Lets `ms` milliseconds pass without a key press.
    void Pass(int ms)
    {
        now_ += ms;
        if (active_ && now_ >= due_) {
            active_ = false;
            if (Elapsed)
                Elapsed();
        }
    }

private:
    long long now_ = 0, due_ = 0;
    bool active_ = false;
};

// Puts the main window's announcer on the test's clock; the announcer owns it.
inline TestPause* PauseOnTestClock(TFormMain* form)
{
    auto pause = std::make_unique<TestPause>();
    TestPause* clock = pause.get();
    form->Announcer->SetPauseTimer(std::move(pause));
    return clock;
}

// The three questions a screen reader asks about the text around an offset.
enum class Around { Before, At, After };

// One answer as "text@start-end", so that answers compare as strings.
inline QString Answer(QAccessibleTextInterface* text, Around around, int offset, QAccessible::TextBoundaryType type)
{
    int s = -5, e = -5;
    QString unit;
    switch (around) {
    case Around::Before:
        unit = text->textBeforeOffset(offset, type, &s, &e);
        break;
    case Around::At:
        unit = text->textAtOffset(offset, type, &s, &e);
        break;
    case Around::After:
        unit = text->textAfterOffset(offset, type, &s, &e);
        break;
    }
    return QStringLiteral("%1@%2-%3").arg(unit).arg(s).arg(e);
}

// What Orca 43 says for the first Ctrl+Right in a text (its "new word
// nav"): Qt's key moves the caret, then Orca asks for the word at the new
// caret and the word at the caret before; where the caret has come to the
// end of the word before, it reads that word from its start to the caret
// (and a sign just before the caret from there). The caret went nowhere:
// "@none".
inline QString OrcaWordAfterCtrlRight(QWidget* window, QWidget* text)
{
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(text)->textInterface();
    const int before = t->cursorPosition();
    QTest::keyClick(window->window()->windowHandle(), Qt::Key_Right, Qt::ControlModifier);
    const int offset = t->cursorPosition();
    if (offset == before)
        return QStringLiteral("@none");
    int s = -1, e = -1, ps = -1, pe = -1;
    const QString word = t->textAtOffset(offset, QAccessible::WordBoundary, &s, &e);
    const QString previous = t->textAtOffset(before, QAccessible::WordBoundary, &ps, &pe);
    int start = s;
    if (word != previous && ps < offset && offset <= pe)
        start = ps;
    const QString last = t->text(offset - 1, offset);
    if (!last.isEmpty() && !last[0].isSpace() && !last[0].isLetterOrNumber())
        start = offset - 1;
    return t->text(start, offset);
}

// A main window made from the random source's start value, exactly as the
// program makes it at start.
inline std::unique_ptr<TFormMain> StartMainWindow()
{
    RandomState = RandomStartState;
    auto form = std::make_unique<TFormMain>();
    FormMain = form.get();
    return form;
}

// The same window shown and made the active window, as it is when a person
// types on it.
inline std::unique_ptr<TFormMain> ShownMainWindow()
{
    auto form = StartMainWindow();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the main window did not become active");
    return form;
}

// All three windows as the program's entry makes them, the main window shown;
// destroyed again with the fixture.
struct ProgramWindows {
    ProgramWindows()
    {
        RandomState = RandomStartState;
        CreateForms();
        FormMain->show();
        if (!QTest::qWaitForWindowExposed(FormMain))
            qFatal("the main window was not shown");
    }
    ~ProgramWindows() { DestroyForms(); }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

template <class W = QWidget>
W* Find(QWidget* root, const char* name)
{
    W* w = root->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control named %s", name);
    return w;
}

inline void Click(QWidget* root, const char* name)
{
    QTest::mouseClick(Find<QAbstractButton>(root, name), Qt::LeftButton);
}

// Types a text of capitals on the on-screen keyboard.
inline void TypeOnKeyboard(QWidget* root, const QString& text)
{
    for (QChar c : text)
        Click(root, ("SpeedButton" + QString(c)).toLatin1().constData());
}

// Answers the modal dialogs from a script, as a person would, and records
// what each dialog showed.
class ScriptedDialogs : public tk::DialogResponder {
public:
    struct Input {
        bool ok;
        QString value;
    };
    std::deque<Input> answers;       // one per input dialog, in order
    QStringList inputsSeen;          // "caption|prompt|offered value"
    QStringList messagesSeen;        // "title|text"
    QStringList choicesSeen;         // captions of the dialogs of choices, each cancelled

    ScriptedDialogs()
    {
        InputQuery = [this](const QString& caption, const QString& prompt, QString& value) {
            inputsSeen << caption + '|' + prompt + '|' + value;
            if (answers.empty()) {
                QTest::qFail("an input dialog opened that the test did not expect", __FILE__, __LINE__);
                return false;
            }
            const Input answer = answers.front();
            answers.pop_front();
            if (answer.ok)
                value = answer.value;
            return answer.ok;
        };
        MessageDlg = [this](const QString& title, const QString& text) { messagesSeen << title + '|' + text; };
        ChoiceDialogCancelled = [this](const QString& caption) { choicesSeen << caption; };
        previous_ = tk::SetDialogResponder(this);
    }
    ~ScriptedDialogs() { tk::SetDialogResponder(previous_); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

private:
    tk::DialogResponder* previous_ = nullptr;
};

// What answers a dialog no test asked for: the test fails (a real modal box
// would wait for a person until the test run's time ran out), the dialog is
// cancelled, and the test goes on to its end.
struct UnexpectedDialogs : tk::DialogResponder {
    UnexpectedDialogs()
    {
        InputQuery = [](const QString& caption, const QString&, QString&) {
            QTest::qFail(qPrintable("an input dialog the test did not expect: " + caption), __FILE__, __LINE__);
            return false;
        };
        InputFields = [](const QString& caption, const QString&, QStringList&, const tk::FieldCheck&) {
            QTest::qFail(qPrintable("a dialog of fields the test did not expect: " + caption), __FILE__, __LINE__);
            return false;
        };
        MessageDlg = [](const QString& title, const QString& text) {
            QTest::qFail(qPrintable("a message box the test did not expect: " + title + "|" + text), __FILE__, __LINE__);
        };
        ChoiceDialogCancelled = [](const QString& caption) {
            QTest::qFail(qPrintable("a dialog of choices the test did not expect: " + caption), __FILE__, __LINE__);
        };
    }
};

// For a test that drives the real dialogs through the event loop.
class RealDialogs {
public:
    RealDialogs() : previous_(tk::SetDialogResponder(nullptr)) {}
    ~RealDialogs() { tk::SetDialogResponder(previous_); }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

private:
    tk::DialogResponder* previous_;
};

// Prepares the application once as the program's entry does.
inline void InitialiseTestApplication()
{
    static bool done = false;
    if (!done) {
        InitialiseApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
        // The window tests read the German texts, whatever the desktop's
        // language; tests of the English ones switch and make windows anew.
        UseLanguage(Language::German);
        static UnexpectedDialogs unexpected;
        tk::SetDialogResponder(&unexpected);
        done = true;
    }
}
