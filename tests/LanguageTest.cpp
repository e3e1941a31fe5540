// The program in both its languages: which one the desktop's list of
// languages chooses, and a table of texts a person sees and hears in each,
// read from windows made anew after switching. The German texts are the
// design's, character for character; the English ones use the terms
// English-speaking teachers use.
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "ProgramInfo.h"
#include "UnitAbout.h"

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

namespace {

QString LanguageName(bool english)
{
    return english ? QStringLiteral("English") : QStringLiteral("German");
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }
    void cleanup() { UseLanguage(Language::German); }

    void theDesktopsFirstLanguageThatTheProgramSpeaks_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << true;
        QTest::newRow("German first") << QStringList{"de-DE", "en-US"} << false;
        QTest::newRow("French, then English") << QStringList{"fr-FR", "en-GB"} << true;
        QTest::newRow("French, then German") << QStringList{"fr", "de-AT", "en"} << false;
        QTest::newRow("neither") << QStringList{"fr-FR", "es"} << false;
        QTest::newRow("C locale") << QStringList{"C"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("underscore form") << QStringList{"en_AU"} << true;
    }

    void theDesktopsFirstLanguageThatTheProgramSpeaks()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        QCOMPARE(ChooseLanguage(uiLanguages) == Language::English, english);
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("path");
        QTest::newRow("German")
            << false << "Enigma und Rivest-Schema" << "Enigma ohne Steckbrett|Rivest-Schema"
            << "Informationen|Es wurde noch kein Schlüssel erzeugt"
            << "Für den ersten Nachrichtenblock = \"HA\" sei das Verfahren erläutert: Jeder Buchstabe dieses Blocks "
               "wird durch seinen ASCII-Code ersetzt. Man erhält \"7265\". Diese Zahl wird mit s potenziert und das "
               "Ergebnis modulo m berechnet. Man erhält nun: \"2525176030 \" (Es muss m größer als 7265 sein). Diese "
               "Zahl kann nur mit Kenntnis des geheimen Schlüssels decodiert werden. Ohne diese Kenntnis ist eine "
               "Faktorisierung von m notwendig, was bei sehr großen Primzahlen praktisch unmöglich ist."
            << "Taste Q – Walze 1, Zeile %1 – Walze 2, Zeile %2 – Walze 3 gerade durch, Zeile %3 – Reflektor, "
               "Zeile %4 – Walze 3 gerade durch, Zeile %4 – Walze 2, Zeile %5 – Walze 1, Zeile %6 – Lampe %7";
        QTest::newRow("English")
            << true << "Enigma and Rivest Scheme" << "Enigma without a plugboard|Rivest scheme"
            << "Information|No key pair has been generated yet"
            << "The first message block = \"HA\" shows how it works: each letter of this block is replaced by its "
               "character code. This gives \"7265\". This number is raised to the power s and the result is taken modulo "
               "m. This now gives: \"2525176030 \" (m must be larger than 7265). Only someone who knows the private "
               "key can decrypt this number. Without it, m would have to be split into its prime factors, which is "
               "practically impossible for very large primes."
            << "Key Q – Rotor 1, row %1 – Rotor 2, row %2 – Rotor 3 straight through, row %3 – Reflector, row %4 – "
               "Rotor 3 straight through, row %4 – Rotor 2, row %5 – Rotor 1, row %6 – Lamp %7";
    }

    void textsInBothLanguages()
    {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, tabs);
        QFETCH(QString, refusal);
        QFETCH(QString, memo);
        QFETCH(QString, path);
        UseLanguage(english ? Language::English : Language::German);
        ScriptedDialogs dialogs;
        auto form = StartMainWindow();
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->PageControl->tabText(0) + '|' + form->PageControl->tabText(1), tabs);
        QCOMPARE(form->TabSheetEnigma->accessibleName(), form->PageControl->tabText(0));

        // A refusal: encoding before a key pair exists.
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList{refusal});

        // The memo's explanation of the help text's worked example: the
        // block HA, its codes 7265, coded to 2525176030 (with p = 47221,
        // q = 61027, s = 765183583).
        QCOMPARE(TFormMain::EncodeExplanation(QStringLiteral("HA"), QStringLiteral("7265"),
                                              QStringLiteral("2525176030 ")),
                 memo);

        // The signal path told to a screen reader: Q, the first key from the
        // start position, passes the rows Q, Z, V, E, K and S and lights
        // lamp S (tests/reference/model.py, "rows of Q").
        form->PageControl->setCurrentWidget(form->TabSheetEnigma);
        TypeOnKeyboard(form.get(), "Q");
        QCOMPARE(form->DrawGridLampen->accessibleDescription(), path.arg("Q", "Z", "V", "E", "K", "S", "S"));
    }

    // The about box's author line is a build setting for each language, and
    // its picture's words come in each language, so that the English box
    // shows nothing German.
    void aboutBoxAuthorLineAndPictureInTheProgramsLanguage()
    {
        QVERIFY(QString::fromUtf8(program_info::kAuthorEn) != QString::fromUtf8(program_info::kAuthor));
        const QImage german(QStringLiteral(":/ProgramIcon.bmp"));
        const QImage english(QStringLiteral(":/ProgramIconEn.bmp"));
        QCOMPARE(english.size(), german.size());
        QVERIFY(english != german);
        for (bool inEnglish : {false, true}) {
            UseLanguage(inEnglish ? Language::English : Language::German);
            TAboutBox about(QString::fromUtf8(program_info::kWebsite), QString::fromUtf8(program_info::kMail));
            QCOMPARE(about.Copyright->text(),
                     QString::fromUtf8(inEnglish ? program_info::kAuthorEn : program_info::kAuthor));
            QCOMPARE(about.Copyright->accessibleName(), about.Copyright->text());
            // The picture is read when the box is first shown.
            about.show();
            const QImage shown = about.ProgramIcon->pixmap().toImage().convertToFormat(english.format());
            QCOMPARE(shown, inEnglish ? english : german);
            QCOMPARE(about.ProgramIcon->accessibleName(), inEnglish
                                                              ? QStringLiteral("Program picture: Mathematics and Computer Science")
                                                              : QStringLiteral("Programmbild: Mathematik und Informatik"));
        }
    }

    // The title the build names is the German source of the translated one.
    void theTitleIsTheBuildsTitle()
    {
        QCOMPARE(ProgramTitle(), QString::fromUtf8(program_info::kTitle));
        UseLanguage(Language::English);
        QCOMPARE(ProgramTitle(), QStringLiteral("Enigma and Rivest Scheme"));
    }

    // A "%1" in the person's own text stays as it is: the explanations are
    // filled in one pass.
    void placeholdersInThePersonsTextStay()
    {
        for (bool english : {false, true}) {
            UseLanguage(english ? Language::English : Language::German);
            const QString text = TFormMain::DecodeExplanation(QStringLiteral("123"), QStringLiteral("37"),
                                                              QStringLiteral("%1%2"));
            QVERIFY2(text.endsWith(QStringLiteral("\"%1%2\".")), qPrintable(LanguageName(english) + ": " + text));
            QVERIFY(text.contains(QStringLiteral("\"123\"")));
        }
    }

    void helpTextAndQtsButtonsInEachLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("German") << false << "Hinweise zur Enigma:" << "Abbrechen,OK";
        QTest::newRow("English") << true << "Notes on the Enigma:" << "Cancel,OK";
    }

    void helpTextAndQtsButtonsInEachLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, firstLine);
        QFETCH(QString, buttons);
        UseLanguage(english ? Language::English : Language::German);
        {
            ProgramWindows windows;
            // The text is read when the window is first shown.
            KeyIntoWindow(FormMain, Qt::Key_F1);
            QVERIFY(Hinweise->isVisible());
            QCOMPARE(Hinweise->MemoHilfe->document()->firstBlock().text(), firstLine);
            QCOMPARE(Hinweise->windowTitle(), english ? QStringLiteral("Notes") : QStringLiteral("Hinweise"));
        }
        // Qt's standard buttons: its own English ones, or Qt's German.
        RealDialogs real;
        QString seen;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                QStringList names;
                for (auto* b : input->findChildren<QPushButton*>())
                    names << b->text().remove('&');
                names.sort();
                seen = names.join(',');
                input->reject();
            }
        });
        driver.start(10);
        QString value = QStringLiteral("ABC");
        tk::InputQuery(QStringLiteral("x"), QStringLiteral("y"), value);
        driver.stop();
        QCOMPARE(seen, buttons);
    }
};

UI_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
