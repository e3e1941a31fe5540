// The Rivest page through its buttons. Keys and codes come from the
// independent model in tests/reference/model.py; the memo sentences are
// written out here as a person reads them.
#include "UiTestSupport.h"
#include "UnitRivest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Everything a refused action must leave as it was.
QStringList Snapshot(TFormMain* form)
{
    QStringList s;
    for (QLineEdit* e : {form->EditP, form->EditQ, form->EditT, form->EditS, form->EditM, form->EditNachricht,
                         form->EditCodiert, form->EditDecodiert})
        s << e->text();
    s << form->Memo->toPlainText() << QString::number(form->KeyCreated)
      << QString::number(reinterpret_cast<quintptr>(RivestEngine));
    return s;
}

const QString kKeyMemo = QStringLiteral(
    "Der Empfänger wählt die Primzahlen p und q, bestimmt m = p*q, ein zu (p-1)*(q-1) teilerfremdes t und ein s "
    "mit der Eigenschaft, dass t*s bei der Division durch (p-1)*(q-1) den Rest 1 lässt. Der Empfänger "
    "veröffentlicht m und s.");

} // namespace

class RivestPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void refusals_data()
    {
        QTest::addColumn<bool>("makeKey");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("told");
        const QString noKey = "Informationen|Es wurde noch kein Schlüssel erzeugt";
        QTest::newRow("encode before any key, empty field") << false << "" << "SpeedButtonCodieren" << noKey;
        QTest::newRow("encode before any key, with a text") << false << "Hallo" << "SpeedButtonCodieren" << noKey;
        QTest::newRow("decode before any key") << false << "Hallo" << "SpeedButtonDecodieren" << noKey;
        QTest::newRow("encode an empty message") << true << "" << "SpeedButtonCodieren"
                                                 << "Informationen|Es wurde keine Nachricht eingegeben";
        QTest::newRow("decode before any encoding") << true << "Hallo" << "SpeedButtonDecodieren"
                                                    << "Informationen|Es wurde keine Nachricht codiert";
        QTest::newRow("an arrow") << true << "ab→c" << "SpeedButtonCodieren"
                                  << "Informationen|Das Zeichen „→“ an Stelle 3 der Nachricht kann nicht codiert werden.";
        QTest::newRow("an emoji counts as one character")
            << true << "x😀y" << "SpeedButtonCodieren"
            << "Informationen|Das Zeichen „😀“ an Stelle 2 der Nachricht kann nicht codiert werden.";
        QTest::newRow("o with double acute") << true << "Erdős" << "SpeedButtonCodieren"
                                             << "Informationen|Das Zeichen „ő“ an Stelle 4 der Nachricht kann nicht codiert werden.";
        QTest::newRow("a tab") << true << "a\tb" << "SpeedButtonCodieren"
                               << "Informationen|Das Steuerzeichen mit dem Code 9 an Stelle 2 der Nachricht kann nicht codiert werden.";
        QTest::newRow("code 29") << true << QString("ab") + QChar(29) << "SpeedButtonCodieren"
                                 << "Informationen|Das Steuerzeichen mit dem Code 29 an Stelle 3 der Nachricht kann nicht codiert werden.";
    }

    void refusals()
    {
        QFETCH(bool, makeKey);
        QFETCH(QString, message);
        QFETCH(QString, button);
        QFETCH(QString, told);
        auto form = StartMainWindow();
        if (makeKey)
            Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(message);
        const QStringList before = Snapshot(form.get());
        ScriptedDialogs dialogs;
        Click(form.get(), button.toLatin1().constData());
        QCOMPARE(dialogs.messagesSeen, QStringList{told});
        QCOMPARE(Snapshot(form.get()), before);
    }

    void firstKeyIsTheSecondConstructionOfTheRun()
    {
        auto form = StartMainWindow();
        for (QLineEdit* e : {form->EditP, form->EditQ, form->EditT, form->EditS, form->EditM})
            QCOMPARE(e->text(), QString());
        QCOMPARE(RivestEngine->M, 264320519); // the start-up key exists but is not shown
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(form->EditP->text(), QStringLiteral("17099"));
        QCOMPARE(form->EditQ->text(), QStringLiteral("23813"));
        QCOMPARE(form->EditT->text(), QStringLiteral("80999563"));
        QCOMPARE(form->EditS->text(), QStringLiteral("86082683"));
        QCOMPARE(form->EditM->text(), QStringLiteral("407178487"));
        QCOMPARE(form->Memo->toPlainText(), kKeyMemo);
        QCOMPARE(kKeyMemo.size(), 227);
        QVERIFY(form->KeyCreated);
        // Every press makes another key.
        Click(form.get(), "SpeedButtonSchluessel");
        QVERIFY(form->EditM->text() != QStringLiteral("407178487"));
    }

    void memoExplainsTheFirstBlock()
    {
        auto form = StartMainWindow();
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(form->EditCodiert->text(), QStringLiteral("235331882 86324983 86374599 "));
        QCOMPARE(form->Memo->toPlainText(),
                 QStringLiteral("Für den ersten Nachrichtenblock = \"H\" sei das Verfahren erläutert: Jeder Buchstabe "
                                "dieses Blocks wird durch seinen ASCII-Code ersetzt. Man erhält \"72\". Diese Zahl wird "
                                "mit s potenziert und das Ergebnis modulo m berechnet. Man erhält nun: \"235331882 \" (Es "
                                "muss m größer als 72 sein). Diese Zahl kann nur mit Kenntnis des geheimen Schlüssels "
                                "decodiert werden. Ohne diese Kenntnis ist eine Faktorisierung von m notwendig, was bei "
                                "sehr großen Primzahlen praktisch unmöglich ist."));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("Hallo"));
        QCOMPARE(form->Memo->toPlainText(),
                 QStringLiteral("Für den ersten codierten Block = \"235331882\" sei die Decodierung erläutert: Dieser "
                                "Block wird mit t potenziert und das Ergebnis modulo m berechnet. Man erhält \"72\". "
                                "Dies ist eine Folge von ASCII-Codes. Der zugehörige Nachrichtenblock ist dann \"H\"."));
        QCOMPARE(form->EditNachricht->text(), QStringLiteral("Hallo"));
    }

    void roundTripThroughTheButtons_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("umlauts, sharp s and euro") << QStringLiteral("Grüße aus Köln: 5 € für Äpfel, Öl & Übung!");
        QTest::newRow("codes 30 and 255") << QString(QChar(30)) + QStringLiteral("ÿ") + QChar(31) + QStringLiteral("Aÿ");
        QTest::newRow("blanks only") << QStringLiteral("    ");
        QTest::newRow("one character") << QStringLiteral("x");
        QTest::newRow("every printable Windows-1252 letter")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡¢£¤¥¦§¨©ª«¬­®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                              "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
    }

    void roundTripThroughTheButtons()
    {
        QFETCH(QString, message);
        auto form = StartMainWindow();
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(message);
        QCOMPARE(form->EditNachricht->text(), message);
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonCodieren");
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), message);
    }

    void newKeyKeepsTheOldCodeAndDecodesItDifferently()
    {
        auto form = StartMainWindow();
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(QStringLiteral("Geheime Botschaft"));
        Click(form.get(), "SpeedButtonCodieren");
        const QString code = form->EditCodiert->text();
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(form->EditCodiert->text(), code);
        QCOMPARE(form->Memo->toPlainText(), kKeyMemo);
        Click(form.get(), "SpeedButtonDecodieren");
        QVERIFY(form->EditDecodiert->text() != QStringLiteral("Geheime Botschaft"));
        QVERIFY(form->Memo->toPlainText().startsWith(QStringLiteral("Für den ersten codierten Block = \"")));
        QCOMPARE(form->EditCodiert->text(), code);
    }

    void spacedLettersAndNames_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const char* rows[][2] = {
            {"EditNachricht", "Nachricht"}, {"EditCodiert", "Codierte Nachricht"},
            {"EditDecodiert", "Decodierte Nachricht"}, {"EditP", "Geheimer Schlüssel p"},
            {"EditQ", "Geheimer Schlüssel q"}, {"EditT", "Geheimer Schlüssel t"},
            {"EditS", "Öffentlicher Schlüssel s"}, {"EditM", "Öffentlicher Schlüssel m"}, {"Memo", "Erläuterung"},
            {"SpeedButtonSchluessel", "Schlüssel erzeugen"}, {"SpeedButtonCodieren", "Nachricht codieren"},
            {"SpeedButtonDecodieren", "Nachricht decodieren"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1];
    }

    void spacedLettersAndNames()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        auto form = StartMainWindow();
        QCOMPARE(form->findChild<QWidget*>(object)->accessibleName(), name);
        QCOMPARE(form->LabelGeheim2->text(), QString(12, ' ') + 'P' + QString(23, ' ') + 'Q' + QString(27, ' ') + 'T');
        QCOMPARE(form->LabelOffen2->text(), QString(15, ' ') + 'S' + QString(32, ' ') + 'M' + QString(9, ' '));
        QCOMPARE(form->LabelGeheim1->text(), QStringLiteral("Geheime Schlüssel"));
        QCOMPARE(form->LabelOffen1->text(), QStringLiteral("Öffentliche Schlüssel"));
    }
};

QTEST_MAIN(RivestPageTest)
#include "RivestPageTest.moc"
