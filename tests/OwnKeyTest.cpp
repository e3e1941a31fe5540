// A key of a class's own numbers, someone else's public key, and a received
// code, on the Rivest page as a person works them: Alt+E into the main
// window opens the dialog "Schlüssel eingeben", the numbers are typed field
// by field with Tab, Enter is OK and Escape is Abbrechen. Every expected
// number comes from the test's own modular arithmetic (ReferenceMath.h) or
// by hand, never from the engine.
#include "UiTestSupport.h"
#include "AlleBloecke.h"
#include "ReferenceMath.h"
#include "UnitRivest.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(Language)

namespace {

const char* const kFields[] = {"EditEingabeP", "EditEingabeQ", "EditEingabeT", "EditEingabeS", "EditEingabeM"};

// What a refused or cancelled dialog must leave as it was: the page's
// fields and memo, the key and its engine, the window of all blocks' record
// and what was said.
QStringList Snapshot(TFormMain* form)
{
    QStringList s;
    for (QLineEdit* e : {form->EditP, form->EditQ, form->EditT, form->EditS, form->EditM, form->EditNachricht,
                         form->EditCodiert, form->EditDecodiert})
        s << e->text();
    s << form->Memo->toPlainText() << QString::number(form->KeyCreated)
      << QString::number(reinterpret_cast<quintptr>(RivestEngine)) << QString::number(form->Bloecke.Rows())
      << QString::number(form->Announcer->SaidCount()) << form->Announcer->LastSaid() << form->Announcer->Waiting();
    return s;
}

QString FocusName(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Types a text into the window, key by key, as the keyboard does.
void TypeInto(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Fills the dialog from p to m: each text typed into the field that has the
// focus, Tab to the next; the focus ends in m.
void Fill(QDialog* dialog, const QStringList& values)
{
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(FocusName(dialog), QString::fromLatin1(kFields[i]));
        TypeInto(dialog, values.value(i));
        if (i < 4)
            KeyIntoWindow(dialog, Qt::Key_Tab);
    }
}

// Opens the dialog with Alt+E and runs `inside` while it is open; a dialog
// that `inside` left open is cancelled, so that a failed check never leaves
// the test waiting.
void WithKeyDialog(TFormMain* form, const std::function<void(QDialog*)>& inside)
{
    bool ran = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || ran)
            return;
        ran = true;
        driver.stop();
        // Typed into once it is the active window, as a person sees it.
        if (!WaitUntilActive(dialog))
            QTest::qFail("the dialog did not become the active window", __FILE__, __LINE__);
        else
            inside(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    // Alt+E is the main window's key: it works while that window is the
    // active one, as after the last dialog closed or a click into it.
    QVERIFY(Activate(form));
    driver.start(10);
    KeyIntoWindow(form, Qt::Key_E, Qt::AltModifier);
    driver.stop();
    QVERIFY2(ran, "Alt+E opened no dialog");
    // A window manager gives the main window back its activation when the
    // dialog closes; the offscreen platform leaves it to the program.
    QVERIFY(Activate(form));
}

// Enters a key through the dialog and presses Enter; returns the messages
// the dialog showed (none when the key was taken).
QStringList EnterKey(TFormMain* form, ScriptedDialogs& dialogs, const QStringList& values)
{
    const int before = int(dialogs.messagesSeen.size());
    bool closed = false;
    WithKeyDialog(form, [&](QDialog* dialog) {
        Fill(dialog, values);
        KeyIntoWindow(dialog, Qt::Key_Return);
        closed = !dialog->isVisible();
    });
    if (!closed)
        return dialogs.messagesSeen.mid(before) << QStringLiteral("(dialog stayed open)");
    return dialogs.messagesSeen.mid(before);
}

// The announcer's pause of the window RivestPage made last, on the test's
// clock: results are told once the test lets the pause pass (Heard).
TestPause* g_pause = nullptr;

// What was said once the pause has passed.
QString Heard(TFormMain* form)
{
    g_pause->Pass(tk::TAnnouncer::kPause);
    return form->Announcer->LastSaid();
}

// The main window on the Rivest page, active, as a person works it.
std::unique_ptr<TFormMain> RivestPage()
{
    auto form = ShownMainWindow();
    g_pause = PauseOnTestClock(form.get());
    KeyIntoWindow(form.get(), Qt::Key_Tab, Qt::ControlModifier);
    if (form->PageControl->currentWidget() != form->TabSheetPgP)
        qFatal("Ctrl+Tab did not turn to the Rivest page");
    return form;
}

// The codes of a text encrypted in blocks of one character: each code
// raised to s modulo m, each followed by one blank.
QString OneCharacterCodes(const QString& text, std::uint64_t s, std::uint64_t m)
{
    QString code;
    for (const QChar c : text)
        code += QString::number(ref::PowMod(c.unicode(), s, m)) + QLatin1Char(' ');
    return code;
}

// Opens the window of all blocks and waits until it is the active window,
// as a window manager makes a window it shows, so that it cannot take the
// activation back later from the main window.
void OpenAllBlocks(TFormMain* form)
{
    Click(form, "SpeedButtonAlleBloecke");
    QVERIFY(AlleBloecke && WaitUntilActive(AlleBloecke));
}

QTableView* BlocksTable()
{
    return Find<QTableView>(AlleBloecke, "TableBloecke");
}

QString Cell(int row, int column)
{
    return BlocksTable()->model()->index(row, column).data().toString();
}

const QStringList kTextbook = {"61", "53", "", "17", ""};

} // namespace

class OwnKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }
    void cleanup()
    {
        UseLanguage(Language::German);
        tk::SetZoom(100);
    }

    // ---------------------------------------------------------------- the dialog

    void theDialogAsAPersonMeetsIt_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << Language::German
                                << QStringList{"Schlüssel eingeben", "Schlüssel eingeben (Alt+E)",
                                               "Geben Sie p, q und t oder s ein (m darf leer bleiben), oder für "
                                               "einen fremden öffentlichen Schlüssel nur s und m.",
                                               "Primzahl p", "Primzahl q", "Geheimer Exponent t",
                                               "Öffentlicher Exponent s", "Modul m", "Abbrechen,OK"};
        QTest::newRow("English") << Language::English
                                 << QStringList{"Enter a key", "Enter a key (Alt+E)",
                                                "Enter p, q and t or s (m may stay empty), or only s and m for "
                                                "someone else's public key.",
                                                "Prime p", "Prime q", "Secret exponent t", "Public exponent s",
                                                "Modulus m", "Cancel,OK"};
    }

    void theDialogAsAPersonMeetsIt()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        UseLanguage(language);
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        // The button stands right of the all-blocks button, in its size.
        const QRect blocks = form->SpeedButtonAlleBloecke->geometry();
        QCOMPARE(form->SpeedButtonEigenerSchluessel->geometry(), blocks.translated(blocks.width() + 1, 0));
        QCOMPARE(form->SpeedButtonEigenerSchluessel->accessibleName(), texts[0]);
        QCOMPARE(form->SpeedButtonEigenerSchluessel->toolTip(), texts[1]);
        QCOMPARE(form->SpeedButtonEigenerSchluessel->focusPolicy(), Qt::TabFocus);
        QCOMPARE(form->ActionEigenerSchluessel->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
        const QStringList before = Snapshot(form.get());
        for (int open = 0; open < 2; ++open)
            WithKeyDialog(form.get(), [&](QDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), texts[0]);
                QVERIFY(dialog->isModal());
                QCOMPARE(Find<QLabel>(dialog, "LabelAnleitung")->text(), texts[2]);
                QCOMPARE(Find<QLabel>(dialog, "LabelAnleitung")->accessibleName(), texts[2]);
                QStringList buttons;
                for (auto* b : dialog->findChildren<QPushButton*>())
                    buttons << b->text().remove('&');
                buttons.sort();
                QCOMPARE(buttons.join(','), texts[8]);
                for (int i = 0; i < 5; ++i) {
                    auto* field = Find<QLineEdit>(dialog, kFields[i]);
                    // Empty each time it opens, also after something was
                    // typed and cancelled.
                    QCOMPARE(field->text(), QString());
                    QCOMPARE(field->accessibleName(), texts[3 + i]);
                    QVERIFY(!field->isReadOnly());
                    QVERIFY(field->focusPolicy() & Qt::TabFocus);
                    auto* caption = Find<QLabel>(dialog, (QStringLiteral("Label") + kFields[i]).toLatin1().constData());
                    QCOMPARE(caption->text().remove('&'), QString(QChar::fromLatin1("pqtsm"[i])));
                    QCOMPARE(caption->buddy(), field);
                }
                // The focus starts in p; Tab goes p, q, t, s, m.
                Fill(dialog, {"1", "2", "3", "4", "5"});
                // Alt and a caption's letter goes to its field.
                KeyIntoWindow(dialog, Qt::Key_Q, Qt::AltModifier);
                QCOMPARE(FocusName(dialog), QStringLiteral("EditEingabeQ"));
                KeyIntoWindow(dialog, Qt::Key_M, Qt::AltModifier);
                QCOMPARE(FocusName(dialog), QStringLiteral("EditEingabeM"));
                // Alt+S is the field s here, not the main window's key pair.
                KeyIntoWindow(dialog, Qt::Key_S, Qt::AltModifier);
                QCOMPARE(FocusName(dialog), QStringLiteral("EditEingabeS"));
                QCOMPARE(Snapshot(form.get()), before);
                // Escape is Abbrechen.
                KeyIntoWindow(dialog, Qt::Key_Escape);
                QVERIFY(!dialog->isVisible());
            });
        // Abbrechen changes nothing, and nothing was told.
        QCOMPARE(Snapshot(form.get()), before);
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    // The button by Tab and Space, as a person without a mouse opens it;
    // on the rotor page Alt+E opens nothing.
    void openedByTabAndSpaceNotOnTheRotorPage()
    {
        auto form = ShownMainWindow();
        ScriptedDialogs dialogs;
        KeyIntoWindow(form.get(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        KeyIntoWindow(form.get(), Qt::Key_Tab, Qt::ControlModifier);
        for (int n = 0; n < 40 && FocusName(form.get()) != QStringLiteral("SpeedButtonEigenerSchluessel"); ++n)
            KeyIntoWindow(form.get(), Qt::Key_Tab);
        QCOMPARE(FocusName(form.get()), QStringLiteral("SpeedButtonEigenerSchluessel"));
        bool opened = false;
        QTimer::singleShot(50, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->windowTitle() == QStringLiteral("Schlüssel eingeben");
                dialog->reject();
            }
        });
        KeyIntoWindow(form.get(), Qt::Key_Space);
        QTRY_VERIFY(opened);
    }

    // ---------------------------------------------------------------- keys taken

    void keysTaken_data()
    {
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<quint64>("p");
        QTest::addColumn<quint64>("q");
        QTest::addColumn<QString>("computed"); // "t" or "s", or "" when both were given
        QTest::addColumn<QString>("memo");     // how the memo's block sentence begins
        const QString one = "Weil die Zahl eines Blocks kleiner als m sein muss, ist bei m = %1 jeder Block nur ein "
                            "Zeichen lang";
        const QString two = "Weil die Zahl eines Blocks kleiner als m sein muss, hat bei m = %1 ein Block höchstens "
                            "zwei Zeichen";
        const QString three = "Ein Block hat bis zu drei Zeichen";
        QTest::newRow("textbook: p, q, s; t computed") << kTextbook << quint64(61) << quint64(53) << "t" << one.arg(3233);
        QTest::newRow("p, q, t; s computed") << QStringList{"61", "53", "2753", "", ""} << quint64(61) << quint64(53)
                                             << "s" << one.arg(3233);
        QTest::newRow("both given and fitting, m given")
            << QStringList{"61", "53", "2753", "17", "3233"} << quint64(61) << quint64(53) << "" << one.arg(3233);
        QTest::newRow("blanks around, leading zeros")
            << QStringList{" 061 ", "0053", "", "  17", " 3233 "} << quint64(61) << quint64(53) << "t" << one.arg(3233);
        QTest::newRow("p = 2") << QStringList{"2", "131", "", "3", ""} << quint64(2) << quint64(131) << "t"
                               << one.arg(262);
        QTest::newRow("m = 259, one character") << QStringList{"7", "37", "", "5", ""} << quint64(7) << quint64(37)
                                                << "t" << one.arg(259);
        QTest::newRow("m = 255257, two characters")
            << QStringList{"47", "5431", "", "7", ""} << quint64(47) << quint64(5431) << "t" << two.arg(255257);
        QTest::newRow("m = 255293459, three characters")
            << QStringList{"15923", "16033", "", "7", ""} << quint64(15923) << quint64(16033) << "t" << three;
    }

    void keysTaken()
    {
        QFETCH(QStringList, entered);
        QFETCH(quint64, p);
        QFETCH(quint64, q);
        QFETCH(QString, computed);
        QFETCH(QString, memo);
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        // Something in the code field and in the window of all blocks before.
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(QStringLiteral("Vorher"));
        Click(form.get(), "SpeedButtonCodieren");
        OpenAllBlocks(form.get());
        QVERIFY(BlocksTable()->model()->rowCount() > 0);
        const QString code = form->EditCodiert->text();
        Heard(form.get());
        const int said = form->Announcer->SaidCount();
        const quint32 random = RandomState;

        QCOMPARE(EnterKey(form.get(), dialogs, entered), QStringList());
        const std::uint64_t m = p * q;
        const std::uint64_t phi = (p - 1) * (q - 1);
        QCOMPARE(form->EditP->text(), QString::number(p));
        QCOMPARE(form->EditQ->text(), QString::number(q));
        QCOMPARE(form->EditM->text(), QString::number(m));
        const std::uint64_t t = form->EditT->text().toULongLong();
        const std::uint64_t s = form->EditS->text().toULongLong();
        // The given exponent as typed, the other its inverse modulo phi.
        if (computed != QLatin1String("t"))
            QCOMPARE(QString::number(t), entered[2].trimmed().remove(QRegularExpression("^0+")));
        if (computed != QLatin1String("s"))
            QCOMPARE(QString::number(s), entered[3].trimmed().remove(QRegularExpression("^0+")));
        QVERIFY(t > 1 && t < phi && s > 1 && s < phi);
        QCOMPARE(s * t % phi, std::uint64_t(1));
        // The page's key from now on, made without drawing.
        QVERIFY(form->KeyCreated);
        QCOMPARE(RandomState, random);
        QCOMPARE(form->EditCodiert->text(), code);
        QCOMPARE(BlocksTable()->model()->rowCount(), 0);
        QCOMPARE(Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(),
                 QStringLiteral("Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5").arg(p).arg(q).arg(m).arg(s).arg(t));
        // Told once, as the key button tells a key.
        const QString told = Heard(form.get());
        QCOMPARE(form->Announcer->SaidCount(), said + 1);
        QCOMPARE(told,
                 QStringLiteral("Schlüssel: p %1, q %2, t %3, s %4, m %5").arg(p).arg(q).arg(t).arg(s).arg(m));
        // The memo tells what was entered and what computed.
        const QString text = form->Memo->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Eingegeben wurden p = %1, q = %2").arg(p).arg(q)), qPrintable(text));
        if (computed == QLatin1String("t"))
            QVERIFY2(text.contains(QStringLiteral("der geheime Exponent t = %1").arg(t)), qPrintable(text));
        if (computed == QLatin1String("s"))
            QVERIFY2(text.contains(QStringLiteral("der öffentliche Exponent s = %1").arg(s)), qPrintable(text));
        if (entered[4].trimmed().isEmpty())
            QVERIFY2(text.contains(QStringLiteral("m = p*q = %1").arg(m)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(p-1)*(q-1) = %1 den Rest 1").arg(phi)), qPrintable(text));
        QVERIFY2(text.contains(memo), qPrintable(text));
        QCOMPARE(dialogs.messagesSeen, QStringList());

        // Encrypted and decrypted with it, block by block.
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        Click(form.get(), "SpeedButtonCodieren");
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("Hallo"));
        if (m < 255255)
            QCOMPARE(form->EditCodiert->text(), OneCharacterCodes(QStringLiteral("Hallo"), s, m));
        else
            for (int row = 0; row < BlocksTable()->model()->rowCount(); ++row)
                QCOMPARE(Cell(row, TAlleBloecke::ColC),
                         QString::number(ref::PowMod(Cell(row, TAlleBloecke::ColN).toULongLong(), s, m)));
    }

    // Each kind of entered key's explanation is seen whole, in both
    // languages: it fits the memo, or the memo scrolls, and the end of it
    // comes into view by keys. The longest: the textbook key's (a computed
    // t and the one-character blocks), a public key alone's, and every
    // number of ten digits with all five given.
    void enteredKeyExplanationsAreSeenWhole_data()
    {
        QTest::addColumn<QStringList>("entered");
        QTest::newRow("textbook") << kTextbook;
        QTest::newRow("public key alone") << QStringList{"", "", "", "17", "3233"};
        // 46337 * 46327 = 2146654199 < 2^31; 1999999999 * 675112447 = 1
        // modulo 46336 * 46326 = 2146561536.
        QTest::newRow("ten digits, all given") << QStringList{"46337", "46327", "1999999999", "675112447", "2146654199"};
    }

    void enteredKeyExplanationsAreSeenWhole()
    {
        QFETCH(QStringList, entered);
        for (const Language language : {Language::German, Language::English}) {
            UseLanguage(language);
            auto form = RivestPage();
            ScriptedDialogs dialogs;
            QCOMPARE(EnterKey(form.get(), dialogs, entered), QStringList());
            QTextEdit* memo = form->Memo;
            QCoreApplication::processEvents();
            const bool longer = memo->document()->size().height() > memo->viewport()->height();
            QVERIFY2(!longer || memo->verticalScrollBar()->isVisible(), "the text runs out of the memo unseen");
            for (int n = 0; n < 40 && FocusName(form.get()) != QStringLiteral("Memo"); ++n)
                KeyIntoWindow(form.get(), Qt::Key_Tab);
            QCOMPARE(FocusName(form.get()), QStringLiteral("Memo"));
            KeyIntoWindow(form.get(), Qt::Key_End, Qt::ControlModifier);
            const QRect caret = memo->cursorRect();
            QVERIFY2(memo->viewport()->rect().contains(caret), "the end of the explanation is not in view");
        }
    }

    // The textbook's one letter: "A", code 65, to 65^17 mod 3233 = 2790 and
    // back, and an entered key leaves the random sequence as it was: the
    // key button then draws the key it draws first in every run.
    void textbookKeyEncryptsATo2790()
    {
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        QCOMPARE(EnterKey(form.get(), dialogs, kTextbook), QStringList());
        QCOMPARE(form->EditT->text(), QStringLiteral("2753"));
        QCOMPARE(ref::PowMod(65, 17, 3233), std::uint64_t(2790));
        form->EditNachricht->setText(QStringLiteral("A"));
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(form->EditCodiert->text(), QStringLiteral("2790 "));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("A"));
        QCOMPARE(ref::PowMod(2790, 2753, 3233), std::uint64_t(65));
        QCOMPARE(dialogs.messagesSeen, QStringList());

        auto fresh = StartMainWindow();
        form.reset();
        fresh->show();
        QVERIFY(QTest::qWaitForWindowActive(fresh.get()));
        KeyIntoWindow(fresh.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(EnterKey(fresh.get(), dialogs, kTextbook), QStringList());
        Click(fresh.get(), "SpeedButtonSchluessel");
        // The first key of every run (RivestPageTest, model.py).
        QCOMPARE(fresh->EditP->text(), QStringLiteral("17099"));
        QCOMPARE(fresh->EditQ->text(), QStringLiteral("23813"));
        QCOMPARE(fresh->EditM->text(), QStringLiteral("407178487"));
    }

    // ---------------------------------------------------------------- keys refused

    void everyFaultIsNamed_data()
    {
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QString>("field"); // where the focus goes back
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* name, const QStringList& entered, const char* field, const char* german,
                            const char* english) {
            QTest::newRow(name) << entered << QString::fromLatin1(field) << QString::fromUtf8(german)
                                << QString::fromUtf8(english);
        };
        row("a letter in p", {"6l", "53", "", "17", ""}, "EditEingabeP", "Im Feld p steht keine ganze Zahl: ‚6l‘.",
            "Field p does not hold a whole number: '6l'.");
        row("a sign in s", {"61", "53", "", "+17", ""}, "EditEingabeS", "Im Feld s steht keine ganze Zahl: ‚+17‘.",
            "Field s does not hold a whole number: '+17'.");
        row("a grouping in m", {"61", "53", "", "17", "3 233"}, "EditEingabeM",
            "Im Feld m steht keine ganze Zahl: ‚3 233‘.", "Field m does not hold a whole number: '3 233'.");
        row("a point in q, before q's other fault", {"61", "5.3", "", "17", ""}, "EditEingabeQ",
            "Im Feld q steht keine ganze Zahl: ‚5.3‘.", "Field q does not hold a whole number: '5.3'.");
        row("only the first fault: a letter, then a composite", {"6l", "4", "", "17", ""}, "EditEingabeP",
            "Im Feld p steht keine ganze Zahl: ‚6l‘.", "Field p does not hold a whole number: '6l'.");
        row("nothing filled", {"", "", "", "", ""}, "EditEingabeP", "Es wurden keine Zahlen eingegeben.",
            "No numbers have been entered.");
        row("blanks only", {"  ", "", " ", "", ""}, "EditEingabeP", "Es wurden keine Zahlen eingegeben.",
            "No numbers have been entered.");
        row("s alone", {"", "", "", "17", ""}, "EditEingabeM", "Zu einem öffentlichen Schlüssel gehören s und m.",
            "A public key needs both s and m.");
        row("m alone", {"", "", "", "", "3233"}, "EditEingabeS", "Zu einem öffentlichen Schlüssel gehören s und m.",
            "A public key needs both s and m.");
        const char* combination = "Aus diesen Angaben lässt sich kein Schlüssel bilden: nötig sind p, q und t oder s, "
                                  "oder s und m.";
        const char* combinationEn = "These numbers do not make a key: give p, q and t or s, or s and m.";
        row("p and q alone", {"61", "53", "", "", ""}, "EditEingabeT", combination, combinationEn);
        row("p and t", {"61", "", "2753", "", ""}, "EditEingabeQ", combination, combinationEn);
        row("p with s and m", {"61", "", "", "17", "3233"}, "EditEingabeQ", combination, combinationEn);
        row("a number above 2^31 - 1", {"61", "2147483648", "", "17", ""}, "EditEingabeQ",
            "Die Zahl 2147483648 im Feld q ist zu groß: erlaubt sind Zahlen bis 2147483647.",
            "The number 2147483648 in field q is too large: numbers up to 2147483647 are allowed.");
        row("561 not prime", {"561", "53", "", "17", ""}, "EditEingabeP", "561 ist keine Primzahl: 561 = 3 · 187.",
            "561 is not a prime: 561 = 3 · 187.");
        row("the textbook m as a prime", {"61", "3233", "", "17", ""}, "EditEingabeQ",
            "3233 ist keine Primzahl: 3233 = 53 · 61.", "3233 is not a prime: 3233 = 53 · 61.");
        row("4 is even", {"61", "4", "", "17", ""}, "EditEingabeQ", "4 ist keine Primzahl: 4 = 2 · 2.",
            "4 is not a prime: 4 = 2 · 2.");
        row("1 is not a prime", {"1", "53", "", "17", ""}, "EditEingabeP", "1 ist keine Primzahl.", "1 is not a prime.");
        row("0 is not a prime", {"61", "0", "", "17", ""}, "EditEingabeQ", "0 ist keine Primzahl.", "0 is not a prime.");
        row("not prime comes before equal", {"561", "561", "", "17", ""}, "EditEingabeP",
            "561 ist keine Primzahl: 561 = 3 · 187.", "561 is not a prime: 561 = 3 · 187.");
        row("p = q", {"61", "61", "", "17", ""}, "EditEingabeQ", "p und q müssen verschieden sein (beide 61).",
            "p and q must differ (both are 61).");
        row("m = 33 too small", {"3", "11", "7", "", ""}, "EditEingabeQ",
            "m = 33 ist zu klein: m muss größer als 255 sein, damit jeder Zeichencode kleiner als m ist.",
            "m = 33 is too small: m must be greater than 255, so that every character code is below m.");
        row("a public m too small", {"", "", "", "3", "255"}, "EditEingabeM",
            "m = 255 ist zu klein: m muss größer als 255 sein, damit jeder Zeichencode kleiner als m ist.",
            "m = 255 is too small: m must be greater than 255, so that every character code is below m.");
        row("p * q too large", {"46349", "46351", "", "17", ""}, "EditEingabeQ",
            "p · q = 2148322499 ist zu groß: m muss kleiner als 2³¹ = 2147483648 sein.",
            "p · q = 2148322499 is too large: m must be below 2³¹ = 2147483648.");
        row("m not p * q", {"61", "53", "", "17", "3000"}, "EditEingabeM", "m = 3000 ist nicht p · q = 3233.",
            "m = 3000 is not p · q = 3233.");
        row("t = 3120 too large", {"61", "53", "3120", "", ""}, "EditEingabeT", "t muss zwischen 2 und 3119 liegen.",
            "t must lie between 2 and 3119.");
        row("t = 1 too small", {"61", "53", "1", "", ""}, "EditEingabeT", "t muss zwischen 2 und 3119 liegen.",
            "t must lie between 2 and 3119.");
        row("s = 1 too small", {"61", "53", "", "1", ""}, "EditEingabeS", "s muss zwischen 2 und 3119 liegen.",
            "s must lie between 2 and 3119.");
        row("a public s up to m - 1", {"", "", "", "3233", "3233"}, "EditEingabeS", "s muss zwischen 2 und 3232 liegen.",
            "s must lie between 2 and 3232.");
        row("t = 4 not coprime", {"61", "53", "4", "", ""}, "EditEingabeT",
            "t = 4 und (p − 1)·(q − 1) = 3120 haben den gemeinsamen Teiler 4.",
            "t = 4 and (p − 1)·(q − 1) = 3120 have the common divisor 4.");
        row("s = 6 not coprime", {"61", "53", "", "6", ""}, "EditEingabeS",
            "s = 6 und (p − 1)·(q − 1) = 3120 haben den gemeinsamen Teiler 6.",
            "s = 6 and (p − 1)·(q − 1) = 3120 have the common divisor 6.");
        // 17 * 551 = 9367 = 3 * 3120 + 7; 551 = 19 * 29 is coprime to 3120.
        row("s and t do not fit", {"61", "53", "551", "17", ""}, "EditEingabeT",
            "s · t mod 3120 ist 7, nicht 1: s und t gehören nicht zusammen.",
            "s · t mod 3120 is 7, not 1: s and t do not belong together.");
    }

    // Each fault in both languages: told in an error box, the dialog open
    // with everything entered, the focus in the field named, its text
    // selected to be typed over, and nothing on the page changed.
    void everyFaultIsNamed()
    {
        QFETCH(QStringList, entered);
        QFETCH(QString, field);
        QFETCH(QString, german);
        QFETCH(QString, english);
        for (const Language language : {Language::German, Language::English}) {
            UseLanguage(language);
            auto form = RivestPage();
            ScriptedDialogs dialogs;
            Click(form.get(), "SpeedButtonSchluessel");
            form->EditNachricht->setText(QStringLiteral("Hallo"));
            Click(form.get(), "SpeedButtonCodieren");
            const QStringList before = Snapshot(form.get());
            const quint32 random = RandomState;
            const QString error = language == Language::German ? QStringLiteral("Fehler") : QStringLiteral("Error");
            const QString told = error + '|' + (language == Language::German ? german : english);
            WithKeyDialog(form.get(), [&](QDialog* dialog) {
                Fill(dialog, entered);
                KeyIntoWindow(dialog, Qt::Key_Return);
                QCOMPARE(dialogs.messagesSeen, QStringList{told});
                QVERIFY(dialog->isVisible());
                QCOMPARE(FocusName(dialog), field);
                auto* named = Find<QLineEdit>(dialog, field.toLatin1().constData());
                QCOMPARE(named->selectedText(), named->text());
                for (int i = 0; i < 5; ++i)
                    QCOMPARE(Find<QLineEdit>(dialog, kFields[i])->text(), entered.value(i));
                QCOMPARE(Snapshot(form.get()), before);
                // Enter again says it again: nothing was taken meanwhile.
                KeyIntoWindow(dialog, Qt::Key_Return);
                QCOMPARE(dialogs.messagesSeen, (QStringList{told, told}));
                KeyIntoWindow(dialog, Qt::Key_Escape);
            });
            QCOMPARE(Snapshot(form.get()), before);
            QCOMPARE(RandomState, random);
        }
    }

    // A fault mended in the dialog: the key is taken at the next Enter.
    void aFaultMendedInTheDialog()
    {
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        WithKeyDialog(form.get(), [&](QDialog* dialog) {
            Fill(dialog, {"61", "5.3", "", "17", ""});
            KeyIntoWindow(dialog, Qt::Key_Return);
            QCOMPARE(FocusName(dialog), QStringLiteral("EditEingabeQ"));
            // The selected text is typed over.
            TypeInto(dialog, QStringLiteral("53"));
            KeyIntoWindow(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(dialogs.messagesSeen, QStringList{"Fehler|Im Feld q steht keine ganze Zahl: ‚5.3‘."});
        QCOMPARE(form->EditT->text(), QStringLiteral("2753"));
    }

    // ---------------------------------------------------------------- a public key alone

    void publicKeyAloneEncryptsButDoesNotDecrypt_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German")
            << Language::German
            << QStringList{"Öffentlicher Schlüssel: s 17, m 3233",
                           "Eingegeben wurde ein fremder öffentlicher Schlüssel: s = 17 und m = 3233.",
                           "Informationen|Decodieren kann nur, wer den geheimen Exponenten t kennt: zu diesem "
                           "öffentlichen Schlüssel fehlt er.",
                           "Öffentlicher Schlüssel: m = 3233, s = 17"};
        QTest::newRow("English")
            << Language::English
            << QStringList{"Public key: s 17, m 3233", "Someone else's public key was entered: s = 17 and m = 3233.",
                           "Information|Only the owner of the secret exponent t can decrypt: this public key comes "
                           "without it.",
                           "Public key: m = 3233, s = 17"};
    }

    void publicKeyAloneEncryptsButDoesNotDecrypt()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        UseLanguage(language);
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonSchluessel");
        OpenAllBlocks(form.get());
        Heard(form.get());
        QCOMPARE(EnterKey(form.get(), dialogs, {"", "", "", " 17", "3233 "}), QStringList());
        // p, q and t stay empty: they are the owner's.
        QCOMPARE(form->EditP->text(), QString());
        QCOMPARE(form->EditQ->text(), QString());
        QCOMPARE(form->EditT->text(), QString());
        QCOMPARE(form->EditS->text(), QStringLiteral("17"));
        QCOMPARE(form->EditM->text(), QStringLiteral("3233"));
        QVERIFY(form->KeyCreated);
        QCOMPARE(Heard(form.get()), texts[0]);
        QVERIFY2(form->Memo->toPlainText().startsWith(texts[1]), qPrintable(form->Memo->toPlainText()));
        QCOMPARE(Find<QLabel>(AlleBloecke, "LabelSchluessel")->text(), texts[3]);

        form->EditNachricht->setText(QStringLiteral("AB"));
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditCodiert->text(), OneCharacterCodes(QStringLiteral("AB"), 17, 3233));
        QVERIFY(form->EditCodiert->text().startsWith(QStringLiteral("2790 ")));
        const QStringList before = Snapshot(form.get());
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList{texts[2]});
        QCOMPARE(Snapshot(form.get()), before);
        // Also with the field emptied: the key is what is missing.
        form->EditCodiert->clear();
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, (QStringList{texts[2], texts[2]}));
    }

    // ---------------------------------------------------------------- a received code

    void receivedCodeIsDecrypted_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("decrypted");
        // Codes of the textbook key, by the test's arithmetic.
        const QString hallo = OneCharacterCodes(QStringLiteral("Hallo"), 17, 3233);
        QTest::newRow("one number, no blank after it") << "2790" << "A";
        QTest::newRow("one number and a blank") << "2790 " << "A";
        QTest::newRow("as the page writes it") << hallo << "Hallo";
        QTest::newRow("without the trailing blank") << hallo.trimmed() << "Hallo";
        QTest::newRow("commas") << hallo.trimmed().replace(' ', ',') << "Hallo";
        QTest::newRow("commas and blanks") << hallo.trimmed().replace(' ', ", ") << "Hallo";
        QTest::newRow("line breaks and tabs, separators before and after")
            << "\n\t, " + hallo.trimmed().replace(' ', "\n") + "\t,\n " << "Hallo";
        QTest::newRow("leading zeros") << "02790 0002790" << "AA";
    }

    void receivedCodeIsDecrypted()
    {
        QFETCH(QString, code);
        QFETCH(QString, decrypted);
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        QCOMPARE(EnterKey(form.get(), dialogs, kTextbook), QStringList());
        // Pasted into the code field, as a received code is brought there.
        QGuiApplication::clipboard()->setText(code);
        QTest::mouseClick(form->EditCodiert, Qt::LeftButton);
        QVERIFY(form->EditCodiert->hasFocus());
        KeyIntoWindow(form.get(), Qt::Key_A, Qt::ControlModifier);
        KeyIntoWindow(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->EditCodiert->text(), code);
        KeyIntoWindow(form.get(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), decrypted);
        // What was pasted stays as it was pasted.
        QCOMPARE(form->EditCodiert->text(), code);
        QVERIFY(form->Memo->toPlainText().startsWith(QStringLiteral("Für den ersten codierten Block = \"")));
    }

    void badGroupsAreNamed_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        const auto notANumber = [](int n, const char* group) {
            return QStringList{QStringLiteral("Fehler|Die %1. Zahl der codierten Nachricht, ‚%2‘, ist keine ganze Zahl.")
                                   .arg(n)
                                   .arg(QString::fromUtf8(group)),
                               QStringLiteral("Error|Number %1 of the encrypted message, '%2', is not a whole number.")
                                   .arg(n)
                                   .arg(QString::fromUtf8(group))};
        };
        const auto outOfRange = [](int n, const char* group) {
            return QStringList{
                QStringLiteral("Fehler|Die %1. Zahl, %2, liegt nicht zwischen 1 und m − 1 = 3232.").arg(n).arg(group),
                QStringLiteral("Error|Number %1, %2, does not lie between 1 and m − 1 = 3232.").arg(n).arg(group)};
        };
        const auto row = [](const char* name, const QString& code, const QStringList& told) {
            QTest::newRow(name) << code << told[0] << told[1];
        };
        row("letters", "2790 abc", notANumber(2, "abc"));
        row("a minus sign", "-2790", notANumber(1, "-2790"));
        row("a point", "2790 12.5 2790", notANumber(2, "12.5"));
        row("a semicolon is no separator", "2790;2790", notANumber(1, "2790;2790"));
        row("digits and a letter", "2790, 27x0", notANumber(2, "27x0"));
        row("only the first bad group", "2790 abc 9999", notANumber(2, "abc"));
        row("9999 above m - 1", "2790 2790 9999", outOfRange(3, "9999"));
        row("m itself", "3233", outOfRange(1, "3233"));
        row("zero", "2790,0", outOfRange(2, "0"));
        row("more digits than any number", "2790 123456789012345678901234567890",
            outOfRange(2, "123456789012345678901234567890"));
        const QStringList empty = {"Informationen|Es wurde keine Nachricht codiert",
                                   "Information|No message has been encrypted"};
        row("an empty field", "", empty);
        row("separators only", " ,\t, ", empty);
    }

    // The first bad group is told, nothing else changes, in both languages.
    void badGroupsAreNamed()
    {
        QFETCH(QString, code);
        QFETCH(QString, german);
        QFETCH(QString, english);
        for (const Language language : {Language::German, Language::English}) {
            UseLanguage(language);
            auto form = RivestPage();
            ScriptedDialogs dialogs;
            QCOMPARE(EnterKey(form.get(), dialogs, kTextbook), QStringList());
            form->EditNachricht->setText(QStringLiteral("AB"));
            Click(form.get(), "SpeedButtonCodieren");
            Click(form.get(), "SpeedButtonDecodieren");
            form->EditCodiert->setText(code);
            const QStringList before = Snapshot(form.get());
            KeyIntoWindow(form.get(), Qt::Key_D, Qt::AltModifier);
            QCOMPARE(dialogs.messagesSeen, QStringList{language == Language::German ? german : english});
            QCOMPARE(Snapshot(form.get()), before);
        }
    }

    // The code field is typed in, pasted into by Ctrl+V and by its context
    // menu, as every editable field.
    void codeFieldIsEditable()
    {
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        QLineEdit* field = form->EditCodiert;
        QVERIFY(!field->isReadOnly());
        for (int n = 0; n < 40 && FocusName(form.get()) != QStringLiteral("EditCodiert"); ++n)
            KeyIntoWindow(form.get(), Qt::Key_Tab);
        QCOMPARE(FocusName(form.get()), QStringLiteral("EditCodiert"));
        TypeInto(form.get(), QStringLiteral("2790, 2790"));
        QCOMPARE(field->text(), QStringLiteral("2790, 2790"));
        // Qt's own menu, its entries named with their keys ("Einf&ügen\tStrg+V").
        const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        bool paste = false;
        for (QAction* action : menu->actions())
            paste = paste || (action->isEnabled() && action->text().endsWith(pasteKey));
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        const std::unique_ptr<QMenu> withClip(field->createStandardContextMenu());
        for (QAction* action : withClip->actions())
            paste = paste || (action->isEnabled() && action->text().endsWith(pasteKey));
        QVERIFY2(paste, "the context menu offers no paste");
        // A screen reader may edit it too.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        QVERIFY(reader && reader->editableTextInterface());
        QVERIFY(!reader->state().readOnly);
    }

    // The window of all blocks: the page's own code, edited or not, keeps
    // its blocks; a received code is one row per group, the encryption's
    // columns empty.
    void receivedCodeInTheWindowOfAllBlocks()
    {
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        QCOMPARE(EnterKey(form.get(), dialogs, kTextbook), QStringList());
        OpenAllBlocks(form.get());
        form->EditNachricht->setText(QStringLiteral("AB"));
        Click(form.get(), "SpeedButtonCodieren");
        // The page's own code without its last blank and with a comma is
        // still the last encryption.
        form->EditCodiert->setText(form->EditCodiert->text().trimmed().replace(' ', QStringLiteral(",")));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(BlocksTable()->model()->rowCount(), 2);
        QCOMPARE(Cell(0, TAlleBloecke::ColZeichen), QStringLiteral("A"));
        QCOMPARE(Cell(0, TAlleBloecke::ColN), QStringLiteral("65"));
        QCOMPARE(Cell(0, TAlleBloecke::ColNBack), QStringLiteral("65"));

        form->EditCodiert->setText(QStringLiteral("2790 2790 2790"));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("AAA"));
        QCOMPARE(BlocksTable()->model()->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(Cell(row, TAlleBloecke::ColZeichen), QString());
            QCOMPARE(Cell(row, TAlleBloecke::ColCodes), QString());
            QCOMPARE(Cell(row, TAlleBloecke::ColN), QString());
            QCOMPARE(Cell(row, TAlleBloecke::ColC), QStringLiteral("2790"));
            QCOMPARE(Cell(row, TAlleBloecke::ColNBack), QStringLiteral("65"));
            QCOMPARE(Cell(row, TAlleBloecke::ColZeichenBack), QStringLiteral("A"));
        }
    }

    // ---------------------------------------------------------------- zoom

    void theDialogZooms()
    {
        tk::SetZoom(200);
        auto form = RivestPage();
        ScriptedDialogs dialogs;
        WithKeyDialog(form.get(), [&](QDialog* dialog) {
            QCOMPARE(dialog->font().pixelSize(), 22);
            auto* p = Find<QLineEdit>(dialog, kFields[0]);
            QCOMPARE(p->font().pixelSize(), 22);
            QVERIFY(p->width() >= p->fontMetrics().horizontalAdvance(QStringLiteral("2147483647")));
            // Its content fits (as wide as the screen lets a window open,
            // the prompt wrapped as far as it needs).
            const auto fits = [dialog] {
                return dialog->width() >= dialog->minimumSizeHint().width() &&
                       dialog->height() >= dialog->layout()->totalHeightForWidth(dialog->width());
            };
            QVERIFY(fits());
            // A zoom step while it is open: it grows with the program.
            KeyIntoWindow(dialog, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(tk::ZoomPercent(), 250);
            QTRY_COMPARE(p->font().pixelSize(), 27);
            QTRY_VERIFY(p->width() >= p->fontMetrics().horizontalAdvance(QStringLiteral("2147483647")));
            QTRY_VERIFY(fits());
        });
    }
};

UI_TEST_MAIN(OwnKeyTest)
#include "OwnKeyTest.moc"
