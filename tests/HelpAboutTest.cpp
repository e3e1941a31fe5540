// The help window and the about box: shown by the toolbar, active and in
// front, hidden again by their close buttons or (the help window) by another
// window of the program taking the focus, and always coming back where they
// were left. Run offscreen, and on a virtual X screen without a window
// manager, where only the program itself activates and raises its windows.
#include "UiTestSupport.h"
#include "AlleBloecke.h"
#include "Hilfe.h"
#include "ProgramInfo.h"
#include "UnitAbout.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// Tells the program that one of its windows, or with nullptr another
// program, became active, without asking the window system: how a switch to
// another program and back is played.
void PretendActivated(QWidget* w)
{
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

// Whether the tests can tell which window is in front: on X, Qt asks the
// server which window is at a point. The offscreen platform keeps no such
// order; it cannot even raise a window.
bool KeepsStackingOrder()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Under a window manager, a window is moved by its frame only once Qt knows
// the frame the manager put round it: waits for that after showing.
bool FrameKnown(QWidget* w)
{
    if (!UnderWindowManager())
        return true;
    return QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 5000);
}

// Brings a window to the front and makes it active through the window
// system, as a window manager does when the person clicks into the window,
// and waits until the program has been told. (A synthetic click activates
// nothing: without a window manager no one turns it into an activation.)
// Under a window manager the request comes as a pager's or a taskbar's
// does: a program's own request would be refused as stealing the focus.
bool ActivateThroughWindowSystem(QWidget* w)
{
    if (UnderWindowManager()) {
        const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                          QString::number(w->winId())});
        return rc == 0 && WaitUntilActive(w);
    }
    if (KeepsStackingOrder())
        w->raise();
    w->activateWindow();
    return WaitUntilActive(w);
}

QWidget* TopLevelNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    qFatal("no window named %s", qPrintable(name));
}

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;
    TFormMain* main_ = nullptr;
    THinweise* help_ = nullptr;
    TAboutBox* about_ = nullptr;

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void init()
    {
        windows_ = std::make_unique<ProgramWindows>();
        main_ = FormMain;
        help_ = Hinweise;
        about_ = AboutBox;
    }

    void cleanup()
    {
        windows_.reset();
        tk::SetZoom(100);
    }

    void bothStartHiddenAndShowFromTheToolbar()
    {
        QVERIFY(!help_->isVisible());
        QVERIFY(!about_->isVisible());
        Click(main_, "SpeedButtonHelp");
        QVERIFY(help_->isVisible());
        QCOMPARE(help_->pos(), QPoint(192, 107));
        QCOMPARE(help_->windowTitle(), QStringLiteral("Hinweise"));
        Click(main_, "SpeedButtonInfo");
        QVERIFY(about_->isVisible());
        QCOMPARE(about_->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(about_->size(), QSize(503, 432));
        // Centred on the screen (within the rounding of odd sizes and frames).
        const QPoint off = about_->geometry().center() - about_->screen()->availableGeometry().center();
        QVERIFY2(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    // Whether or not a window manager activates windows as they appear, the
    // toolbar's windows come up active, so that the help window can hide
    // again when the person goes back to the main window.
    void toolbarButtonShowsItsWindowActive_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("staysWhenMainIsActive");
        QTest::newRow("help") << QByteArray("SpeedButtonHelp") << "Hinweise" << false;
        QTest::newRow("about") << QByteArray("SpeedButtonInfo") << "AboutBox" << true;
    }

    void toolbarButtonShowsItsWindowActive()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, window);
        QFETCH(bool, staysWhenMainIsActive);
        QWidget* shown = TopLevelNamed(window);
        QVERIFY(ActivateThroughWindowSystem(main_));

        for (int time = 1; time <= 2; ++time) {
            Click(main_, button.constData());
            QVERIFY(shown->isVisible());
            QVERIFY2(WaitUntilActive(shown), qPrintable(QStringLiteral("shown %1 times").arg(time)));
            QCOMPARE(QApplication::activeWindow(), shown);
            // The person clicks into the main window.
            QVERIFY(ActivateThroughWindowSystem(main_));
            QCOMPARE(shown->isVisible(), staysWhenMainIsActive);
            // Closed, it comes up active again the next time.
            shown->close();
        }
    }

    // A window shown from the toolbar comes up in front of the main window
    // even where it stood behind it when it went away. Closed, it gets a new
    // native window, which appears on top by itself; merely hidden, it keeps
    // its old place behind the main window unless it is raised.
    void toolbarButtonShowsItsWindowInFront_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closed");
        QTest::newRow("help, closed") << QByteArray("SpeedButtonHelp") << "Hinweise" << true;
        QTest::newRow("help, hidden") << QByteArray("SpeedButtonHelp") << "Hinweise" << false;
        QTest::newRow("about, closed") << QByteArray("SpeedButtonInfo") << "AboutBox" << true;
        QTest::newRow("about, hidden") << QByteArray("SpeedButtonInfo") << "AboutBox" << false;
    }

    void toolbarButtonShowsItsWindowInFront()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, window);
        QFETCH(bool, closed);
        if (!KeepsStackingOrder())
            QSKIP("this platform does not tell which window is in front (X does)");
        QWidget* shown = TopLevelNamed(window);
        Click(main_, button.constData());
        QVERIFY(WaitUntilActive(shown));
        const QPoint inside = shown->geometry().center();
        QVERIFY(main_->geometry().contains(inside));
        QTRY_COMPARE(QApplication::topLevelAt(inside), shown);
        if (UnderWindowManager()) {
            // It belongs to the main window, which the window manager
            // never stacks above it; the help window goes away when the
            // main window is activated, the about box stays in front.
            QVERIFY(ActivateThroughWindowSystem(main_));
            if (shown == about_)
                QTRY_COMPARE(QApplication::topLevelAt(inside), shown);
        } else {
            // Without one, the main window can be brought in front of it.
            main_->raise();
            QCOMPARE(QApplication::topLevelAt(inside), main_);
        }
        // Then it goes away.
        if (closed)
            shown->close();
        else
            shown->hide();
        QVERIFY(ActivateThroughWindowSystem(main_));

        Click(main_, button.constData());
        QVERIFY(WaitUntilActive(shown));
        QTRY_COMPARE(QApplication::topLevelAt(inside), shown);
    }

    void helpHidesWhenAnotherWindowOfTheProgramTakesTheFocus()
    {
        Click(main_, "SpeedButtonHelp");
        QVERIFY(WaitUntilActive(help_));
        // Switching to another program: no window of ours is active.
        PretendActivated(nullptr);
        QVERIFY(help_->isVisible());
        // And back to the help window, then to the main window.
        PretendActivated(help_);
        QVERIFY(ActivateThroughWindowSystem(main_));
        QVERIFY(!help_->isVisible());

        Click(main_, "SpeedButtonHelp");
        QVERIFY(WaitUntilActive(help_));
        Click(main_, "SpeedButtonInfo");
        QVERIFY(WaitUntilActive(about_));
        QVERIFY(!help_->isVisible());
        // The about box stays when the main window takes the focus.
        QVERIFY(ActivateThroughWindowSystem(main_));
        QVERIFY(about_->isVisible());
    }

    void windowsComeBackWhereTheyWereLeft()
    {
        Click(main_, "SpeedButtonHelp");
        QVERIFY(FrameKnown(help_));
        help_->move(300, 250);
        help_->resize(600, 400);
        Click(help_, "BitBtn1");
        QVERIFY(!help_->isVisible());
        Click(main_, "SpeedButtonHelp");
        QCOMPARE(help_->pos(), QPoint(300, 250));
        QCOMPARE(help_->size(), QSize(600, 400));
        // Nothing in the help window moves or grows with it.
        QCOMPARE(help_->MemoHilfe->geometry(), QRect(8, 40, 433, 281));

        Click(main_, "SpeedButtonInfo");
        QVERIFY(FrameKnown(about_));
        about_->move(40, 30);
        about_->close(); // the title bar's close button
        QVERIFY(!about_->isVisible());
        Click(main_, "SpeedButtonInfo");
        QCOMPARE(about_->pos(), QPoint(40, 30));
        Click(about_, "BitBtnSchliessen");
        QVERIFY(!about_->isVisible());
    }

    // The box open but covered by the main window: its button brings it
    // to the front with the focus, where it was, and opens no second box.
    void infoButtonBringsACoveredBoxToTheFront()
    {
        Click(main_, "SpeedButtonInfo");
        QVERIFY(WaitUntilActive(about_));
        QVERIFY(FrameKnown(about_));
        about_->move(60, 70);
        QVERIFY(ActivateThroughWindowSystem(main_));
        const QPoint inside = about_->geometry().center();
        QVERIFY(main_->geometry().contains(inside));
        // A window manager keeps the box above the main window it belongs
        // to; without one, the main window covers it.
        if (KeepsStackingOrder())
            QTRY_COMPARE(QApplication::topLevelAt(inside), UnderWindowManager() ? static_cast<QWidget*>(about_) : main_);
        Click(main_, "SpeedButtonInfo");
        QVERIFY(WaitUntilActive(about_));
        QVERIFY(about_->isVisible());
        QCOMPARE(about_->pos(), QPoint(60, 70));
        if (KeepsStackingOrder())
            QTRY_COMPARE(QApplication::topLevelAt(inside), about_);
        int boxes = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            boxes += dynamic_cast<TAboutBox*>(w) != nullptr;
        QCOMPARE(boxes, 1);
    }

    void linkButtonsHandOverTheirTargets()
    {
        QStringList targets;
        QStringList urls;
        tk::SetUrlOpener([&](const QString& target, const QUrl& url) {
            targets << target;
            urls << url.toString();
        });
        Click(main_, "SpeedButtonInfo");
        Click(about_, "ButtonWebseite");
        Click(about_, "ButtonMail");
        tk::SetUrlOpener(nullptr);
        const QString web = about_->ButtonWebseite->text();
        const QString mail = about_->ButtonMail->text();
        QCOMPARE(web, QStringLiteral("www.example.org"));
        QCOMPARE(mail, QStringLiteral("info@example.org"));
        QCOMPARE(targets, (QStringList{"http://" + web, "Mailto:" + mail}));
        QCOMPARE(urls, (QStringList{"http://www.example.org", "mailto:info@example.org"}));
        QVERIFY(about_->isVisible());
    }

    // An address is whatever the school put in its build settings, and may
    // hold an ampersand. A button shows "&&" in its text as one "&" (a single
    // "&" would underline the next letter instead), and the address handed
    // over is the caption as the person reads it on the button.
    void linkCaptionWithAnAmpersandIsHandedOverAsShown_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("text");  // the button's text, as Qt writes it
        QTest::addColumn<QString>("shown"); // what the person reads on it
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("url");
        QTest::newRow("web page with a query")
            << QByteArray("ButtonWebseite") << "www.example.org/?a=1&&b=2" << "www.example.org/?a=1&b=2" << "http://"
            << "http://www.example.org/?a=1&b=2";
        QTest::newRow("web page with two ampersands")
            << QByteArray("ButtonWebseite") << "www.example.org/a&&&&b" << "www.example.org/a&&b" << "http://"
            << "http://www.example.org/a&&b";
        QTest::newRow("mail box with an ampersand")
            << QByteArray("ButtonMail") << "info&&kurs@example.org" << "info&kurs@example.org" << "Mailto:"
            << "mailto:info&kurs@example.org";
    }

    void linkCaptionWithAnAmpersandIsHandedOverAsShown()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, scheme);
        QFETCH(QString, url);
        Click(main_, "SpeedButtonInfo");
        auto* link = Find<QPushButton>(about_, button.constData());
        link->setText(text);
        // Qt reads no keyboard shortcut in it: every ampersand is shown.
        QCOMPARE(QKeySequence::mnemonic(link->text()), QKeySequence());
        QStringList targets, urls;
        tk::SetUrlOpener([&](const QString& target, const QUrl& address) {
            targets << target;
            urls << address.toString();
        });
        Click(about_, button.constData());
        tk::SetUrlOpener(nullptr);
        QCOMPARE(targets, QStringList{scheme + shown});
        QCOMPARE(urls, QStringList{url});
    }

    // Neither Space nor Enter right after opening the box opens a browser
    // or a mail program: the focus starts on the close button.
    void closeButtonHasTheFocusAtFirstShow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void closeButtonHasTheFocusAtFirstShow()
    {
        QFETCH(int, key);
        QStringList targets;
        tk::SetUrlOpener([&](const QString& target, const QUrl&) { targets << target; });
        Click(main_, "SpeedButtonInfo");
        QVERIFY(WaitUntilActive(about_));
        QCOMPARE(QApplication::focusWidget(), about_->BitBtnSchliessen);
        KeyIntoWindow(about_, Qt::Key(key));
        tk::SetUrlOpener(nullptr);
        QVERIFY(!about_->isVisible());
        QCOMPARE(targets, QStringList());
    }

    // Both stay above the main window, as its dialogs do: the window
    // manager is told they belong to it.
    void bothBelongToTheMainWindow()
    {
        Click(main_, "SpeedButtonHelp");
        Click(main_, "SpeedButtonInfo");
        for (QWidget* w : {static_cast<QWidget*>(help_), static_cast<QWidget*>(about_)}) {
            QVERIFY(w->windowHandle());
            QCOMPARE(w->windowHandle()->transientParent(), main_->windowHandle());
        }
    }

    void contentsAndNames()
    {
        Click(main_, "SpeedButtonHelp");
        Click(main_, "SpeedButtonInfo");
        QPlainTextEdit* memo = help_->MemoHilfe;
        QCOMPARE(memo->document()->blockCount(), 136);
        QCOMPARE(memo->document()->firstBlock().text(), QStringLiteral("Hinweise zur Enigma:"));
        QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral(" "));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->accessibleName(), QStringLiteral("Hinweise"));
        QCOMPARE(help_->accessibleName(), QStringLiteral("Hinweise"));
        QCOMPARE(about_->accessibleName(), QStringLiteral("Info"));
        QCOMPARE(about_->ProductName->text(), QStringLiteral("Enigma und Rivest-Schema"));
        // The about box shows major and minor of the project's version, Qt
        // knows all three parts.
        using namespace program_info;
        const QString shortVersion = QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
        QCOMPARE(about_->Version->text(), QStringLiteral("Version ") + shortVersion);
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("%1.%2").arg(shortVersion).arg(kVersionPatch));
        QCOMPARE(about_->Version->accessibleName(), QStringLiteral("Version ") + shortVersion);
        QCOMPARE(about_->ButtonMail->accessibleName(), about_->ButtonMail->text());
        QCOMPARE(about_->ButtonWebseite->accessibleName(), about_->ButtonWebseite->text());
        for (QPushButton* close : {help_->BitBtn1, about_->BitBtnSchliessen}) {
            QCOMPARE(close->text(), QStringLiteral("&Schließen"));
            QVERIFY(!close->icon().isNull());
        }
        QVERIFY(!about_->ProgramIcon->pixmap().isNull());
        QCOMPARE(about_->ProgramIcon->pixmap().size(), QSize(200, 147));
        // Every control has a name; a label with neither text nor picture
        // has none, so a screen reader does not announce a name with
        // nothing behind it.
        for (QWidget* w : about_->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const auto* label = qobject_cast<QLabel*>(w);
            if (label != nullptr && label->text().isEmpty() && label->pixmap().isNull())
                QVERIFY2(w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            else
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }

    // F1 opens the help from every window of the program, not only from the
    // main window, wherever the focus is in it; the help comes up active,
    // with the focus in its text.
    void f1OpensTheHelpFromEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "FormMain";
        QTest::newRow("about box") << "AboutBox";
        QTest::newRow("window of all blocks") << "AlleBloecke";
    }

    void f1OpensTheHelpFromEveryWindow()
    {
        QFETCH(QString, window);
        QVERIFY(ActivateThroughWindowSystem(main_));
        QWidget* from = main_;
        if (window == QLatin1String("AboutBox")) {
            Click(main_, "SpeedButtonInfo");
            from = about_;
        } else if (window == QLatin1String("AlleBloecke")) {
            // The Rivest page, then its Alt+B.
            KeyIntoWindow(main_, Qt::Key_Tab, Qt::ControlModifier);
            KeyIntoWindow(main_, Qt::Key_B, Qt::AltModifier);
            QVERIFY(AlleBloecke);
            from = AlleBloecke;
        }
        QVERIFY(WaitUntilActive(from));
        QVERIFY(from->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == from);
        QVERIFY(!help_->isVisible());
        KeyIntoWindow(from, Qt::Key_F1);
        QVERIFY2(help_->isVisible(), qPrintable(window));
        QVERIFY(WaitUntilActive(help_));
        QCOMPARE(QApplication::focusWidget(), help_->MemoHilfe);
    }

    // The help text is read and laid out when the window is first shown, not
    // at the program's start. Before that the window has no native window,
    // so it is not among the program's windows a screen reader finds over
    // the accessibility bus, and nothing can ask for its text; from its
    // first showing on, the text field reads the whole text, laid out at the
    // zoom the window came up at.
    void helpTextIsThereFromTheFirstShowing_data()
    {
        QTest::addColumn<int>("zoomSteps");
        QTest::newRow("100 %") << 0;
        QTest::newRow("200 %") << 4;
    }

    void helpTextIsThereFromTheFirstShowing()
    {
        QFETCH(int, zoomSteps);
        QVERIFY(ActivateThroughWindowSystem(main_));
        for (int step = 0; step < zoomSteps; ++step)
            KeyIntoWindow(main_, Qt::Key_Plus, Qt::ControlModifier);
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        const auto onTheBus = [application](QWidget* window) {
            for (int i = 0; i < application->childCount(); ++i)
                if (QAccessibleInterface* child = application->child(i); child && child->object() == window)
                    return true;
            return false;
        };
        QVERIFY(onTheBus(main_));
        QVERIFY(!help_->windowHandle());
        QVERIFY(!onTheBus(help_));

        KeyIntoWindow(main_, Qt::Key_F1);
        QVERIFY(WaitUntilActive(help_));
        QVERIFY(onTheBus(help_));
        // Found as a screen reader finds it: down the window's tree.
        QAccessibleInterface* text = nullptr;
        std::vector<QAccessibleInterface*> todo = {QAccessible::queryAccessibleInterface(help_)};
        while (!todo.empty() && !text) {
            QAccessibleInterface* at = todo.back();
            todo.pop_back();
            if (at->object() == help_->MemoHilfe)
                text = at;
            for (int i = 0; i < at->childCount(); ++i)
                if (QAccessibleInterface* child = at->child(i))
                    todo.push_back(child);
        }
        QVERIFY(text && text->textInterface());
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Hinweise"));
        QAccessibleTextInterface* read = text->textInterface();
        QCOMPARE(read->text(0, read->characterCount()), HelpText());
        QCOMPARE(read->cursorPosition(), 0);
        // Laid out in the zoom's font and wrapped to the window's width.
        QCOMPARE(tk::ZoomPercent(), 100 + 25 * zoomSteps);
        QCOMPARE(help_->MemoHilfe->document()->defaultFont().pixelSize(), tk::ScaledFontPixels(tk::kDesignedFontPixels));
        QCOMPARE(help_->MemoHilfe->horizontalScrollBar()->maximum(), 0);
        QVERIFY(help_->MemoHilfe->verticalScrollBar()->maximum() > 0);
    }

    // Runs the event loop, so it goes last.
    void exitButtonEndsTheProgramWithBothWindowsOpen()
    {
        Click(main_, "SpeedButtonHelp");
        Click(main_, "SpeedButtonInfo");
        QTimer::singleShot(0, [this] { Click(main_, "SpeedButtonBeenden"); });
        QCOMPARE(ExitCodeWithin5Seconds(), 0);
    }
};

UI_TEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"
