// The help window and the about box: shown by the toolbar, hidden again by
// their close buttons or (the help window) by another window of the program
// taking the focus, and always coming back where they were left.
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

#include <memory>

namespace {

void Activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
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

    void cleanup() { windows_.reset(); }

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

    void helpHidesWhenAnotherWindowOfTheProgramTakesTheFocus()
    {
        Click(main_, "SpeedButtonHelp");
        Activate(help_);
        // Switching to another program: no window of ours is active.
        Activate(nullptr);
        QVERIFY(help_->isVisible());
        Activate(help_);
        Activate(main_);
        QVERIFY(!help_->isVisible());

        Click(main_, "SpeedButtonHelp");
        Activate(help_);
        Click(main_, "SpeedButtonInfo");
        Activate(about_);
        QVERIFY(!help_->isVisible());
        // The about box stays when the main window takes the focus.
        Activate(main_);
        QVERIFY(about_->isVisible());
    }

    void windowsComeBackWhereTheyWereLeft()
    {
        Click(main_, "SpeedButtonHelp");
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
        about_->move(40, 30);
        about_->close(); // the title bar's close button
        QVERIFY(!about_->isVisible());
        Click(main_, "SpeedButtonInfo");
        QCOMPARE(about_->pos(), QPoint(40, 30));
        Click(about_, "BitBtnSchliessen");
        QVERIFY(!about_->isVisible());
    }

    void infoButtonOnAnOpenBoxChangesNothing()
    {
        Click(main_, "SpeedButtonInfo");
        QVERIFY(QTest::qWaitForWindowActive(about_));
        about_->move(60, 70);
        Activate(main_);
        Click(main_, "SpeedButtonInfo");
        QVERIFY(about_->isVisible());
        QCOMPARE(about_->pos(), QPoint(60, 70));
        QCOMPARE(QApplication::activeWindow(), main_);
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

    void mailButtonHasTheFocusAtFirstShow()
    {
        Click(main_, "SpeedButtonInfo");
        Activate(about_);
        QCOMPARE(QApplication::focusWidget(), about_->ButtonMail);
    }

    void contentsAndNames()
    {
        Click(main_, "SpeedButtonHelp");
        Click(main_, "SpeedButtonInfo");
        QPlainTextEdit* memo = help_->MemoHilfe;
        QCOMPARE(memo->document()->blockCount(), 62);
        QCOMPARE(memo->document()->firstBlock().text(), QStringLiteral("Hinweise zur Enigma:"));
        QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral(" "));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->accessibleName(), QStringLiteral("Hinweise"));
        QCOMPARE(help_->accessibleName(), QStringLiteral("Hinweise"));
        QCOMPARE(about_->accessibleName(), QStringLiteral("Info"));
        QCOMPARE(about_->ProductName->text(), QStringLiteral("Enigma und Rivest-Schema"));
        QCOMPARE(about_->Version->text(), QStringLiteral("Version 1.3"));
        QVERIFY(QCoreApplication::applicationVersion().startsWith(QStringLiteral("1.3.")));
        QCOMPARE(about_->Version->accessibleName(), QStringLiteral("Version 1.3"));
        QCOMPARE(about_->ButtonMail->accessibleName(), about_->ButtonMail->text());
        QCOMPARE(about_->ButtonWebseite->accessibleName(), about_->ButtonWebseite->text());
        for (QPushButton* close : {help_->BitBtn1, about_->BitBtnSchliessen}) {
            QCOMPARE(close->text(), QStringLiteral("&Schließen"));
            QVERIFY(!close->icon().isNull());
        }
        QVERIFY(!about_->ProgramIcon->pixmap().isNull());
        QCOMPARE(about_->ProgramIcon->pixmap().size(), QSize(200, 147));
        for (QWidget* w : about_->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    // Runs the event loop, so it goes last.
    void exitButtonEndsTheProgramWithBothWindowsOpen()
    {
        Click(main_, "SpeedButtonHelp");
        Click(main_, "SpeedButtonInfo");
        QTimer::singleShot(0, [this] { Click(main_, "SpeedButtonBeenden"); });
        QTimer watchdog;
        bool timedOut = false;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
    }
};

QTEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"
