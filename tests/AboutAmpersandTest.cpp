// The about box of a build whose web and mail addresses hold an ampersand,
// as a school may configure them (ENIGMA_RIVEST_WEBSITE, ENIGMA_RIVEST_MAIL):
// the test makes the box with the two addresses below, as the program makes
// it with the build's. Each button shows its address, ampersand and all; the
// ampersand makes no keyboard shortcut; and the address handed to the
// browser or the mail program is the one shown.
#include "UiTestSupport.h"
#include "ProgramInfo.h"
#include "UnitAbout.h"

#include <QPushButton>
#include <QUrl>

namespace {

const QString kWebsite = QStringLiteral("www.example.org/?a=1&b=2");
const QString kMail = QStringLiteral("info&kurs@example.org");

} // namespace

class AboutAmpersandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void init()
    {
        windows_ = std::make_unique<ProgramWindows>();
        // The program's box, made with the build's addresses, gives way to
        // one with the addresses of this test.
        delete AboutBox;
        AboutBox = new TAboutBox(kWebsite, kMail);
        AboutBox->SetOwner(FormMain);
        Click(FormMain, "SpeedButtonInfo");
        QVERIFY(WaitUntilActive(AboutBox));
    }

    void cleanup()
    {
        tk::SetUrlOpener(nullptr);
        windows_.reset();
    }

    // The program makes its box with the build's addresses.
    void theProgramsBoxHasTheBuildsAddresses()
    {
        windows_.reset();
        windows_ = std::make_unique<ProgramWindows>();
        QCOMPARE(Find<QPushButton>(AboutBox, "ButtonWebseite")->accessibleName(),
                 QString::fromUtf8(program_info::kWebsite));
        QCOMPARE(Find<QPushButton>(AboutBox, "ButtonMail")->accessibleName(), QString::fromUtf8(program_info::kMail));
    }

    void addressShowsItsAmpersandAndMakesNoShortcut_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("address"); // as configured and as the person reads it
        QTest::addColumn<QString>("text");    // the button's text: Qt shows "&&" as one "&"
        QTest::addColumn<int>("letter");      // the letter after the ampersand
        QTest::addColumn<QString>("url");
        QTest::newRow("web address with a query")
            << QByteArray("ButtonWebseite") << "www.example.org/?a=1&b=2" << "www.example.org/?a=1&&b=2"
            << int(Qt::Key_B) << "http://www.example.org/?a=1&b=2";
        QTest::newRow("mail address with an ampersand")
            << QByteArray("ButtonMail") << "info&kurs@example.org" << "info&&kurs@example.org" << int(Qt::Key_K)
            << "mailto:info&kurs@example.org";
    }

    void addressShowsItsAmpersandAndMakesNoShortcut()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, address);
        QFETCH(QString, text);
        QFETCH(int, letter);
        QFETCH(QString, url);
        auto* link = Find<QPushButton>(AboutBox, button.constData());
        QCOMPARE(link->text(), text);
        QCOMPARE(link->accessibleName(), address);
        QVERIFY(QApplication::focusWidget() != link);

        // What is shown: the same as a button of the same size and manner
        // whose text is the address with its ampersand doubled; a lone
        // ampersand would vanish and underline the letter after it instead.
        QPushButton shown(text, link->parentWidget());
        shown.setGeometry(link->geometry());
        shown.setAutoDefault(link->autoDefault());
        shown.setDefault(link->isDefault());
        shown.setIconSize(link->iconSize());
        QCOMPARE(shown.font(), link->font());
        QCOMPARE(link->grab().toImage(), shown.grab().toImage());
        // ... and not what a button showing the address as its text, with
        // the ampersand taken as the mark of a shortcut, shows.
        shown.setText(address);
        QVERIFY(link->grab().toImage() != shown.grab().toImage());
        shown.hide();

        // Alt with the letter after the ampersand presses nothing.
        QStringList targets, urls;
        tk::SetUrlOpener([&](const QString& target, const QUrl& to) {
            targets << target;
            urls << to.toString();
        });
        KeyIntoWindow(AboutBox, Qt::Key(letter), Qt::AltModifier);
        QVERIFY(!link->isDown());
        QVERIFY(QApplication::focusWidget() != link);
        QCOMPARE(targets, QStringList());
        QVERIFY(AboutBox->isVisible());

        // A click hands over the address shown.
        Click(AboutBox, button.constData());
        QCOMPARE(urls, QStringList{url});
    }
};

UI_TEST_MAIN(AboutAmpersandTest)
#include "AboutAmpersandTest.moc"
