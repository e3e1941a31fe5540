// The Rivest page through its buttons. Keys and codes come from the
// independent model in tests/reference/model.py; the memo sentences are
// written out here as a person reads them.
#include "UiTestSupport.h"
#include "UnitRivest.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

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

// Room a font hinted differently on another desktop may need: glyphs a
// little wider, so lines wrap earlier, and the text ending a little lower.
constexpr int kSlack = 2;

// How the memo's current explanation sits in it, once the window has handled
// the change as it would before a person sees it.
struct MemoFit {
    int lines = 0;
    qreal height = 0;       // the laid-out text with its margins
    qreal narrowHeight = 0; // the same text wrapped kSlack pixels narrower
    int lastLineBottom = 0; // in the viewport, where the text is shown
    int viewportHeight = 0;
    bool scrollBar = false;

    QByteArray Describe() const
    {
        return QStringLiteral("%1 lines, %2 px (%3 px when %4 px narrower), last line ending at %5 px, "
                              "in a viewport of %6 px, scroll bar %7")
            .arg(lines)
            .arg(height)
            .arg(narrowHeight)
            .arg(kSlack)
            .arg(lastLineBottom)
            .arg(viewportHeight)
            .arg(scrollBar ? "shown" : "hidden")
            .toUtf8();
    }
};

MemoFit Measure(QTextEdit* memo)
{
    QCoreApplication::processEvents();
    MemoFit fit;
    QTextDocument* document = memo->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        fit.lines += block.layout()->lineCount();
    fit.height = document->size().height();
    const std::unique_ptr<QTextDocument> narrow(document->clone());
    narrow->setTextWidth(document->textWidth() - kSlack);
    fit.narrowHeight = narrow->size().height();
    fit.viewportHeight = memo->viewport()->height();
    fit.scrollBar = memo->verticalScrollBar()->isVisible();
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const QRect lastLine = memo->cursorRect(end);
    fit.lastLineBottom = lastLine.y() + lastLine.height();
    return fit;
}

} // namespace

// The tests that encode or decode answer the dialogs by script and check
// after every click that no message box came up: an engine error that the
// program reports in an error box ("Fehler|<message>") then fails the test
// at once, where a real box would wait for a person until the test runner
// gave up.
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
        // A character outside the code page is named, and the person is told
        // which characters may be used; a control character is only named.
        const QString notInCodePage = "Informationen|Das Zeichen „%1“ an Stelle %2 der Nachricht kann nicht codiert "
                                      "werden. Erlaubt sind die Zeichen des westeuropäischen Zeichensatzes Windows-1252.";
        QTest::newRow("an arrow") << true << "ab→c" << "SpeedButtonCodieren" << notInCodePage.arg("→", "3");
        QTest::newRow("an emoji counts as one character")
            << true << "x😀y" << "SpeedButtonCodieren" << notInCodePage.arg("😀", "2");
        QTest::newRow("o with double acute") << true << "Erdős" << "SpeedButtonCodieren" << notInCodePage.arg("ő", "4");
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
        // A screen reader counts the explanation's 227 characters, nothing
        // before or after them.
        QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(form->Memo);
        QVERIFY(memo && memo->textInterface());
        QCOMPARE(memo->textInterface()->characterCount(), 227);
        QCOMPARE(memo->textInterface()->text(0, 227), kKeyMemo);
        QVERIFY(form->KeyCreated);
        // Every press makes another key: the next of the run
        // (tests/reference/model.py, "second key").
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(form->EditP->text(), QStringLiteral("21163"));
        QCOMPARE(form->EditQ->text(), QStringLiteral("25759"));
        QCOMPARE(form->EditT->text(), QStringLiteral("159807055"));
        QCOMPARE(form->EditS->text(), QStringLiteral("323706499"));
        QCOMPARE(form->EditM->text(), QStringLiteral("545137717"));
    }

    void memoExplainsTheFirstBlock()
    {
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditCodiert->text(), QStringLiteral("235331882 86324983 86374599 "));
        QCOMPARE(form->Memo->toPlainText(),
                 QStringLiteral("Für den ersten Nachrichtenblock = \"H\" sei das Verfahren erläutert: Jeder Buchstabe "
                                "dieses Blocks wird durch seinen ASCII-Code ersetzt. Man erhält \"72\". Diese Zahl wird "
                                "mit s potenziert und das Ergebnis modulo m berechnet. Man erhält nun: \"235331882 \" (Es "
                                "muss m größer als 72 sein). Diese Zahl kann nur mit Kenntnis des geheimen Schlüssels "
                                "decodiert werden. Ohne diese Kenntnis ist eine Faktorisierung von m notwendig, was bei "
                                "sehr großen Primzahlen praktisch unmöglich ist."));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("Hallo"));
        QCOMPARE(form->Memo->toPlainText(),
                 QStringLiteral("Für den ersten codierten Block = \"235331882\" sei die Decodierung erläutert: Dieser "
                                "Block wird mit t potenziert und das Ergebnis modulo m berechnet. Man erhält \"72\". "
                                "Dies ist eine Folge von ASCII-Codes. Der zugehörige Nachrichtenblock ist dann \"H\"."));
        QCOMPARE(form->EditNachricht->text(), QStringLiteral("Hallo"));
    }

    void memoKeepsItsPlaceAndManner()
    {
        auto form = StartMainWindow();
        QTextEdit* memo = form->Memo;
        QCOMPARE(memo->objectName(), QStringLiteral("Memo"));
        QCOMPARE(memo->geometry(), QRect(16, 259, 225, 169));
        QVERIFY(memo->isReadOnly());
        // Read by keys too: a stop of the Tab order with a caret.
        QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(memo->document()->defaultFont(), QApplication::font());
        QCOMPARE(QApplication::font().pixelSize(), 11);
        // A screen reader reads the explanation as it stands.
        Click(form.get(), "SpeedButtonSchluessel");
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Erläuterung"));
        QCOMPARE(reader->text(QAccessible::Value), kKeyMemo);
        QVERIFY(reader->state().readOnly);
    }

    // Every new explanation is read from its start: the caret a screen
    // reader is told of stands before the first character after the key
    // button, after encoding and after decoding, also when the person had
    // moved it to the end of the text before, and Down goes to the second
    // line. A zoom step lays the same text out again and leaves the caret.
    void memoCaretStartsEveryNewText()
    {
        auto form = ShownMainWindow();
        ScriptedDialogs dialogs;
        QTextEdit* memo = form->Memo;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(reader && reader->textInterface());
        const auto toEnd = [memo] { memo->moveCursor(QTextCursor::End); };
        KeyIntoWindow(form.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->TabSheetPgP);
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        const char* buttons[] = {"SpeedButtonSchluessel", "SpeedButtonCodieren", "SpeedButtonDecodieren"};
        for (const char* button : buttons) {
            toEnd();
            QVERIFY(memo->document()->isEmpty() || reader->textInterface()->cursorPosition() > 0);
            Click(form.get(), button);
            QCOMPARE(dialogs.messagesSeen, QStringList());
            QVERIFY2(reader->textInterface()->cursorPosition() == 0, button);
        }
        // Tab to the memo, as a person does, and Down from the first line
        // goes to the second.
        for (int i = 0; i < 40 && !memo->hasFocus(); ++i)
            KeyIntoWindow(form.get(), Qt::Key_Tab);
        QVERIFY(memo->hasFocus());
        QCOMPARE(memo->textCursor().position(), 0);
        KeyIntoWindow(form.get(), Qt::Key_Down);
        QCOMPARE(memo->textCursor().block().layout()->lineForTextPosition(memo->textCursor().positionInBlock())
                     .lineNumber(),
                 1);
        const int inLine = memo->textCursor().position();
        tk::SetZoom(150);
        const int afterZoom = memo->textCursor().position();
        tk::SetZoom(100);
        QCOMPARE(afterZoom, inLine);
    }

    // The longest text of each explanation. The key's is always the same.
    // Encoding's and decoding's are longest for a first block of three of the
    // widest characters whose codes have three digits, coded to ten digits,
    // which needs m of at least 10^9. Each key state is a random state (found
    // by trying) whose key has such an m and codes that block to ten digits,
    // and whose next draw gives the first block three characters.
    void memoShowsTheLongestExplanationsWhole_data()
    {
        QTest::addColumn<quint32>("keyState");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("decode");
        QTest::newRow("key") << quint32(RandomStartState) << QString() << false;
        const struct {
            const char* block;
            quint32 keyState;
        } blocks[] = {
            {"mmm", 229764}, {"ŒŒŒ", 215392}, {"ÆÆÆ", 167368}, {"™™™", 553474}, {"———", 362875}, {"………", 139898},
        };
        for (const auto& b : blocks) {
            QTest::addRow("encode %s", b.block) << b.keyState << QString::fromUtf8(b.block) << false;
            QTest::addRow("decode %s", b.block) << b.keyState << QString::fromUtf8(b.block) << true;
        }
    }

    void memoShowsTheLongestExplanationsWhole()
    {
        QFETCH(quint32, keyState);
        QFETCH(QString, message);
        QFETCH(bool, decode);
        auto form = StartMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ScriptedDialogs dialogs;
        RandomState = keyState;
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(form->Memo->toPlainText(), kKeyMemo);
        if (!message.isEmpty()) {
            QVERIFY(form->EditM->text().toLongLong() >= 1000000000);
            form->EditNachricht->setText(message);
            Click(form.get(), "SpeedButtonCodieren");
            QCOMPARE(dialogs.messagesSeen, QStringList());
            const QString firstCode = form->EditCodiert->text().section(' ', 0, 0);
            QCOMPARE(firstCode.size(), 10);
            QVERIFY(form->Memo->toPlainText().startsWith("Für den ersten Nachrichtenblock = \"" + message + "\""));
            QVERIFY(form->Memo->toPlainText().contains("Man erhält nun: \"" + firstCode + " \""));
            if (decode) {
                Click(form.get(), "SpeedButtonDecodieren");
                QCOMPARE(dialogs.messagesSeen, QStringList());
                QCOMPARE(form->EditDecodiert->text(), message);
                QVERIFY(form->Memo->toPlainText().startsWith("Für den ersten codierten Block = \"" + firstCode + "\""));
                QVERIFY(form->Memo->toPlainText().endsWith("ist dann \"" + message + "\"."));
            }
        }
        const MemoFit fit = Measure(form->Memo);
        QVERIFY2(!fit.scrollBar, fit.Describe().constData());
        QVERIFY2(fit.height + kSlack <= fit.viewportHeight, fit.Describe().constData());
        QVERIFY2(fit.narrowHeight + kSlack <= fit.viewportHeight, fit.Describe().constData());
        QVERIFY2(fit.lastLineBottom + kSlack <= fit.viewportHeight, fit.Describe().constData());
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
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QVERIFY(form->EditCodiert->text().endsWith(' '));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditDecodiert->text(), message);
    }

    // A text longer than a line edit holds by default (32 767 characters)
    // comes back whole: the message field takes all of a pasted text, the
    // code field all of its code, and the decoded field all of the text.
    void longTextComesBackWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("one past a line edit's default limit") << 32768;
        QTest::newRow("80 000 characters") << 80000;
    }

    void longTextComesBackWhole()
    {
        QFETCH(int, length);
        // Codes of two and three digits, umlauts, sharp s and the euro sign.
        const QString words = QStringLiteral("Grüße aus Köln: 5 € für Äpfel & Öl! ");
        QString message;
        while (message.size() < length)
            message += words;
        message.truncate(length);
        auto form = ShownMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonSchluessel");
        // Pasted into the message field, as a long text is brought there.
        QGuiApplication::clipboard()->setText(message);
        QTest::mouseClick(form->EditNachricht, Qt::LeftButton);
        QVERIFY(form->EditNachricht->hasFocus());
        KeyIntoWindow(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->EditNachricht->text().size(), length);
        QCOMPARE(form->EditNachricht->text(), message);

        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        // Blocks of at most three characters, each code followed by a blank.
        const QString code = form->EditCodiert->text();
        QVERIFY(code.endsWith(' '));
        QVERIFY2(code.count(' ') >= length / 3, qPrintable(QString::number(code.size())));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QCOMPARE(form->EditCodiert->text(), code);
        QCOMPARE(form->EditDecodiert->text().size(), length);
        QCOMPARE(form->EditDecodiert->text(), message);
    }

    // After encoding, the code field shows its start: the first code, which
    // the memo explains, at the left, the caret before it, however much
    // longer than the field the code is.
    void codeFieldShowsTheFirstCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("a sentence") << QStringLiteral("Geheime Botschaft an die Klasse 9b, Treffen um 8!");
        QTest::newRow("a code many times the field's width") << QStringLiteral("Wer kann das lesen? ").repeated(20);
    }

    void codeFieldShowsTheFirstCode()
    {
        QFETCH(QString, message);
        auto form = ShownMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonSchluessel");
        QTest::mouseClick(form->EditNachricht, Qt::LeftButton);
        QTest::keyClicks(form->EditNachricht, message);
        QCOMPARE(form->EditNachricht->text(), message);
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        QLineEdit* field = form->EditCodiert;
        const QString code = field->text();
        const QString first = code.section(' ', 0, 0);
        QVERIFY(!first.isEmpty());
        // Longer than the field: the start shows only if the field shows it.
        QVERIFY(field->fontMetrics().horizontalAdvance(code) > 2 * field->width());
        QVERIFY(!field->hasFocus()); // no caret drawn in what is compared
        QCOMPARE(field->cursorPosition(), 0);
        const QImage seen = field->grab().toImage();

        // The same field holding the first code alone, which fits, shows it
        // from the start: the columns up to the last one its digits ink
        // look the same.
        field->setText(first + ' ');
        field->setCursorPosition(0);
        const QImage alone = field->grab().toImage();
        QCOMPARE(seen.size(), alone.size());
        const auto dark = [](QRgb pixel) { return qGray(pixel) < 100; };
        // The frame's dark lines run along the edges; the digits lie inside.
        int lastInked = -1, ink = 0;
        for (int y = 3; y < alone.height() - 3; ++y)
            for (int x = 3; x < alone.width() - 3; ++x)
                if (dark(alone.pixel(x, y))) {
                    lastInked = std::max(lastInked, x);
                    ++ink;
                }
        QVERIFY(ink > 20); // the digits are there to compare
        // The first code, nine or ten digits, takes a good part of the field.
        QVERIFY2(lastInked > alone.width() / 8, qPrintable(QString::number(lastInked)));
        int differing = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x <= lastInked + 1; ++x)
                differing += seen.pixel(x, y) != alone.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void newKeyKeepsTheOldCodeAndDecodesItDifferently()
    {
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        Click(form.get(), "SpeedButtonSchluessel");
        form->EditNachricht->setText(QStringLiteral("Geheime Botschaft"));
        Click(form.get(), "SpeedButtonCodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        const QString code = form->EditCodiert->text();
        Click(form.get(), "SpeedButtonSchluessel");
        QCOMPARE(form->EditCodiert->text(), code);
        QCOMPARE(form->Memo->toPlainText(), kKeyMemo);
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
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
            {"EditDecodiert", "Decodierte Nachricht"}, {"EditP", "Geheime Primzahl p"},
            {"EditQ", "Geheime Primzahl q"}, {"EditT", "Geheimer Exponent t"},
            {"EditS", "Öffentlicher Schlüssel, Exponent s"}, {"EditM", "Öffentlicher Schlüssel, Modul m"}, {"Memo", "Erläuterung"},
            {"SpeedButtonSchluessel", "Schlüssel erzeugen"}, {"SpeedButtonCodieren", "Nachricht codieren"},
            {"SpeedButtonDecodieren", "Nachricht decodieren"}, {"SpeedButtonEigenerSchluessel", "Schlüssel eingeben"},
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

UI_TEST_MAIN(RivestPageTest)
#include "RivestPageTest.moc"
