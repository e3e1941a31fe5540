// The window "Rechenweg": the key's extended Euclidean table and one block's
// square-and-multiply steps, checked against the test's own arithmetic
// (ReferenceMath.h and the steps worked out here), never the engine's; that
// it follows the page and draws nothing from the random source; and how it
// is worked by keys, read by a screen reader, copied and zoomed.
#include "UiTestSupport.h"
#include "AlleBloecke.h"
#include "Rechenweg.h"
#include "ReferenceMath.h"
#include "UnitRivest.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QProcess>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QWindow>

#include <bit>
#include <memory>

// Lets a Language travel through QVariant, which the "language" column of speaksBothLanguages_data
// and its QFETCH need. The macro has to stand at global scope, outside the unnamed namespace, and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(Language)

namespace {

// The expected texts hold umlauts, φ, the middle dot and the minus sign U+2212, so they are
// decoded from UTF-8 explicitly. The window's lines use that minus sign ("−367"), while the table
// cells use the plain hyphen ("-367"), which is why cells can be read back with toLongLong.
QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Looks the child up through the global Rechenweg at each call. That pointer is null until the
// window has first been opened, so a test has to call Open before it uses In, Table or Text.
template <class W = QWidget>
W* In(const char* name)
{
    return Find<W>(Rechenweg, name);
}

QTableView* Table(const char* name)
{
    return In<QTableView>(name);
}

// Reads the model and not the painted cells, so rows scrolled out of view or in a hidden table are
// read as well. An empty cell gives an empty string and keeps its place, so a column number is
// also the index into the list.
QStringList RowOf(QTableView* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        cells << table->model()->index(row, column).data().toString();
    return cells;
}

QList<QStringList> Rows(QTableView* table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rows << RowOf(table, row);
    return rows;
}

QStringList Titles(QTableView* table)
{
    QStringList titles;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        titles << table->model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// Gives the label's text even while the label is hidden. Where it matters that the line can be
// seen, a test has to ask isHidden as well or go through Shows.
QString Text(const char* label)
{
    return In<QLabel>(label)->text();
}

// The textbook key as a class enters p, q and s, t worked out, with the
// block "A" encrypted and decrypted (65 -> 2790 -> 65), handed to the window
// directly.
RechenwegInput Textbook()
{
    // The numbers fit each other: 61 · 53 = 3233, φ = 60 · 52 = 3120, and 17 · 2753 = 46801 = 15 ·
    // 3120 + 1. Tests take this as a consistent base and change single fields for other kinds of
    // key.
    RechenwegInput input;
    input.KeyMade = true;
    input.Source = KeySource::PublicGiven;
    input.P = 61;
    input.Q = 53;
    input.S = 17;
    input.T = 2753;
    input.M = 3233;
    // Blocks are what was encrypted and Groups what was decrypted. Each list sits behind its own
    // shared pointer, so a test can reset one of them to say that this half has not happened,
    // which differs from an empty list.
    input.Blocks = std::make_shared<const std::vector<EncodedBlock>>(std::vector<EncodedBlock>{{"A", "65", 2790}});
    input.Groups = std::make_shared<const std::vector<DecodedGroup>>(std::vector<DecodedGroup>{{"2790", "65", "A"}});
    return input;
}

// A key from given numbers made the page's key, as the key dialog does once
// its checks have passed: the engine replaced, the record told.
void EnterKey(TFormMain* form, const EnteredKey& key)
{
    // The global owns the engine, so the old one is deleted before the pointer is replaced, and
    // nothing may use RivestEngine between these two lines. NewKey comes last because it is handed
    // the new engine.
    delete RivestEngine;
    RivestEngine = new TRivest(key);
    form->KeyCreated = true;
    form->Bloecke.NewKey(*RivestEngine);
}

// Columns are number, rest, factor of φ, factor of s and quotient, and each row satisfies rest = a
// · 3120 + b · 17. Row 3 is row 1 less 183 times row 2: 3120 − 183 · 17 = 9, with the factors 1
// and −183. The last row has rest 1 and no quotient, since the division ends there.
const QList<QStringList> kTextbookEuclid = {
    {"1", "3120", "1", "0", "183"}, {"2", "17", "0", "1", "1"},     {"3", "9", "1", "-183", "1"},
    {"4", "8", "-1", "184", "8"},   {"5", "1", "2", "-367", ""},
};

// The steps of base^exponent mod m as the test works them out, right to left:
// square while the exponent is even, then multiply once. Each row as the
// window writes it: number, exponent before the step, step, product, rest.
QList<QStringList> ExpectedSteps(ref::u64 base, ref::u64 exponent, ref::u64 m, const QString& square = "quadrieren",
                                 const QString& multiply = "multiplizieren")
{
    QList<QStringList> rows;
    // Before and after each row r · b^exponent leaves the same rest modulo m, so r is the result
    // once the exponent is 0. For 65^17 mod 3233 the exponents run 17, 16, 8, 4, 2, 1: the first
    // row multiplies 1 · 65, four squarings take b from 65 through 992, 1232 and 1547 to 789, and
    // the last row is 65 · 789 = 51285, rest 2790. An exponent of 0 gives no rows.
    ref::u64 b = base, r = 1;
    const auto row = [&](ref::u64 e, bool sq, ref::u64 left, ref::u64 right) {
        // The product is formed in 128 bits and the rest taken from that. It is printed through
        // quint64, so the written product is right as long as both factors stay below 2^32, as
        // they do with the moduli used here.
        const ref::u128 product = ref::u128(left) * right;
        rows << QStringList{QString::number(rows.size() + 1), QString::number(e), sq ? square : multiply,
                            QStringLiteral("%1 · %2 = %3").arg(left).arg(right).arg(quint64(product)),
                            QString::number(quint64(product % m))};
        return ref::u64(product % m);
    };
    // The outer condition also protects the inner loop: 0 counts as even and would be halved
    // without end. After the inner loop the exponent is odd, so one multiplication and a decrement
    // make it even again, and the last multiplication takes it from 1 to 0 without a needless
    // final squaring.
    while (exponent > 0) {
        while (exponent % 2 == 0) {
            b = row(exponent, true, b, b);
            exponent /= 2;
        }
        r = row(exponent, false, r, b);
        --exponent;
    }
    return rows;
}

// The key button pressed with the random source at `state`.
void MakeKey(TFormMain* form, quint32 state)
{
    // The state is set immediately before the click, so the same state gives the same key however
    // much was drawn earlier. State 2, for example, yields p = 17011 and q = 27059, which a later
    // test relies on.
    RandomState = state;
    Click(form, "SpeedButtonSchluessel");
}

void Encode(TFormMain* form, const QString& message)
{
    // The message has to be in the field before the click, because the button encrypts what stands
    // there. A key must already exist.
    form->EditNachricht->setText(message);
    Click(form, "SpeedButtonCodieren");
}

void Open(TFormMain* form)
{
    // Serves both for the first opening, which makes the window, and for later ones, which bring
    // the same window back.
    Click(form, "SpeedButtonRechenweg");
}

// What the window shows for the block: "table" or the line instead of it.
QString Shows(const char* table, const char* line)
{
    // Exactly one of the two may be shown. If both are hidden or both shown, the returned sentence
    // equals no expected text, so the caller's comparison fails and prints the reason. isHidden is
    // asked and not isVisible, because it does not depend on whether the window itself is on the
    // screen.
    if (Table(table)->isHidden() == In<QLabel>(line)->isHidden())
        return QStringLiteral("table and line at once");
    return Table(table)->isHidden() ? Text(line) : QStringLiteral("table");
}

// Random states whose keys differ in every way that matters: Euclid's
// tables of different lengths, s below and above t, factors negative and
// positive at the end (the first is the program's first key).
const quint32 kStates[] = {RandomStartState, 2, 7, 215392, 0xDEADBEEFu, 123456789u};

// The objects that accessibility events said took the focus, while recorded.
QList<QObject*>* g_focused = nullptr;

// Qt takes a plain function pointer as its update handler, which cannot capture anything, so the
// list to fill is reached through g_focused.
void RecordFocus(QAccessibleEvent* event)
{
    // While g_focused is null the event is dropped, so the handler may be installed without a
    // recording running.
    if (g_focused && event->type() == QAccessible::Focus)
        g_focused->append(event->object());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The tests share global state, namely the language, the
// zoom, RandomState, the engine and the windows, so each one builds its own main window or set of
// program windows first.
class WorkedStepsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of all other slots.
    void initTestCase() { InitialiseTestApplication(); }
    // Runs after each data row, also after a failed one. A failed QCOMPARE returns from the test
    // at once, so a reset at the end of a test's body would be skipped and the next test would
    // start in English or enlarged.
    void cleanup()
    {
        UseLanguage(Language::German);
        tk::SetZoom(100);
    }

    // ---------------------------------------------------------------- the textbook key

    void textbookKeyRowByRow_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::newRow("entered, encrypted and decrypted on the page") << true;
        QTest::newRow("handed to the window") << false;
    }

    // The same expectations are checked on two routes: through the page, where the engine computes
    // and the window follows, and through ShowInput with finished numbers. If the first row alone
    // fails, the trouble lies between page and window; if both fail, in the window or its steps.
    void textbookKeyRowByRow()
    {
        QFETCH(bool, entered);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        // Opened before there is a key, so the entered key has to reach a window that is already
        // showing.
        Open(form.get());
        if (entered) {
            const quint32 before = RandomState;
            // The fields are source, p, q, t, s and m, with t before s. A 0 marks what was not
            // given: here t is left for the engine to work out from s = 17.
            EnterKey(form.get(), EnteredKey{KeySource::PublicGiven, 61, 53, 0, 17, 3233});
            // Working out an entered key must draw no random number, or the keys generated after
            // it would differ.
            QCOMPARE(RandomState, before);
            Encode(form.get(), QStringLiteral("A"));
            Click(form.get(), "SpeedButtonDecodieren");
            // The code field puts a blank after each number, the last one included. That is why
            // other tests split it with SkipEmptyParts.
            QCOMPARE(form->EditCodiert->text(), QStringLiteral("2790 "));
            QCOMPARE(form->EditDecodiert->text(), QStringLiteral("A"));
        } else {
            Rechenweg->ShowInput(Textbook());
        }
        QCOMPARE(Text("LabelPhi"), U("φ = (p − 1)·(q − 1) = (61 − 1)·(53 − 1) = 60·52 = 3120"));
        QCOMPARE(Text("LabelEuklid"), U("Schlüssel: erweiterter euklidischer Algorithmus"));
        QCOMPARE(Titles(Table("TableEuklid")),
                 (QStringList{"Nr.", "Rest", U("Faktor von φ"), "Faktor von s", "Quotient"}));
        QCOMPARE(Rows(Table("TableEuklid")), kTextbookEuclid);
        // The last factor of s is −367, and a negative factor is lifted by φ once: −367 + 3120 =
        // 2753. With a positive factor the line has no sum, as "s = 17" further down shows.
        QCOMPARE(Text("LabelErgebnis"), U("t = −367 + 3120 = 2753"));
        // The same rows from the steps themselves.
        QList<QStringList> direct;
        int nr = 0;
        // Calls the step function without the window, so a wrong table can be told from wrong
        // steps. HasQuotient turns the missing quotient of the last row into an empty cell, where
        // a 0 would look like a computed one.
        for (const EuclidRow& r : InverseSteps(3120, 17).Rows)
            direct << QStringList{QString::number(++nr), QString::number(r.Remainder), QString::number(r.FactorOfPhi),
                                  QString::number(r.FactorOfX), r.HasQuotient ? QString::number(r.Quotient) : QString()};
        QCOMPARE(direct, kTextbookEuclid);

        // Block 1, "A": 65^17 and 2790^2753 modulo 3233, 6 and 16 rows.
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 1);
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), 1);
        QCOMPARE(Titles(Table("TableCodieren")), (QStringList{"Nr.", "Exponent", "Schritt", "Produkt", "mod m"}));
        QCOMPARE(Rows(Table("TableCodieren")), ExpectedSteps(65, 17, 3233));
        // The row count follows from the exponent's bits, one squaring for each bit after the
        // first and one multiplication for each bit set. 17 is 10001 in binary: 4 + 2 = 6. 2753
        // has twelve bits with five of them set: 11 + 5 = 16.
        QCOMPARE(Rows(Table("TableCodieren")).size(), 6);
        QCOMPARE(RowOf(Table("TableCodieren"), 5).last(), QStringLiteral("2790"));
        QCOMPARE(Rows(Table("TableDecodieren")), ExpectedSteps(2790, 2753, 3233));
        QCOMPARE(Rows(Table("TableDecodieren")).size(), 16);
        QCOMPARE(RowOf(Table("TableDecodieren"), 15).last(), QStringLiteral("65"));
        // A row written out as on paper.
        QCOMPARE(RowOf(Table("TableCodieren"), 1), (QStringList{"2", "16", "quadrieren", U("65 · 65 = 4225"), "992"}));

        // Both exponents entered: the table works s out of t, which shows
        // they fit.
        if (entered) {
            // Given both exponents, the window starts from t and arrives at s, so the heading
            // changes to "Faktor von t" and the first quotient is 3120 / 2753 = 1 in place of 183.
            EnterKey(form.get(), EnteredKey{KeySource::BothGiven, 61, 53, 2753, 17, 3233});
        } else {
            RechenwegInput both = Textbook();
            both.Source = KeySource::BothGiven;
            Rechenweg->ShowInput(both);
        }
        QCOMPARE(Titles(Table("TableEuklid")).at(3), QStringLiteral("Faktor von t"));
        QCOMPARE(RowOf(Table("TableEuklid"), 0), (QStringList{"1", "3120", "1", "0", "1"}));
        QCOMPARE(RowOf(Table("TableEuklid"), 1).mid(1, 3), (QStringList{"2753", "0", "1"}));
        QCOMPARE(Text("LabelErgebnis"), QStringLiteral("s = 17"));
    }

    // A public key alone: no φ, and only the owner decrypts. A received
    // code: its groups are the blocks, decrypted without an encryption.
    void publicKeyAloneAndAReceivedCode()
    {
        auto form = StartMainWindow();
        Open(form.get());
        RechenwegInput pub = Textbook();
        pub.Source = KeySource::PublicKeyOnly;
        // The source says that only s and m are known, and the three values that would be unknown
        // are cleared as well. Blocks stay, since encryption needs no more than s and m, while the
        // groups are taken away below because nothing could have been decrypted.
        pub.P = pub.Q = pub.T = 0;
        pub.Groups.reset();
        Rechenweg->ShowInput(pub);
        QCOMPARE(Text("LabelPhi"), U("Ohne p und q lässt sich φ nicht berechnen."));
        QVERIFY(Table("TableEuklid")->isHidden());
        QVERIFY(In<QLabel>("LabelErgebnis")->isHidden());
        QCOMPARE(Rows(Table("TableCodieren")), ExpectedSteps(65, 17, 3233));
        QCOMPARE(Shows("TableDecodieren", "LabelDecodierenLeer"),
                 U("Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t: decodieren kann nur sein Besitzer."));

        RechenwegInput received = Textbook();
        // With no blocks and three groups the block field has to count the groups, and the
        // encryption table gives way to a line.
        received.Blocks.reset();
        received.Groups = std::make_shared<const std::vector<DecodedGroup>>(
            std::vector<DecodedGroup>{{"2790", "65", "A"}, {"1", "1", ""}, {"3232", "3232", ""}});
        Rechenweg->ShowInput(received);
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), 3);
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), U("Dieser Block wurde nicht mit diesem Schlüssel codiert."));
        QCOMPARE(Rows(Table("TableDecodieren")), ExpectedSteps(2790, 2753, 3233));
        In<QSpinBox>("SpinBoxBlock")->setValue(3);
        QCOMPARE(Rows(Table("TableDecodieren")), ExpectedSteps(3232, 2753, 3233));
        // 3232 is m − 1, which is −1 modulo 3233. An odd power of −1 is −1 again, so with the odd
        // exponent 2753 the block comes back as itself. The group 1 is likewise its own power.
        QCOMPARE(RowOf(Table("TableDecodieren"), 15).last(), QStringLiteral("3232"));
    }

    // The same through the page: keys entered as the key dialog makes them,
    // someone else's public key, and a code received rather than encrypted.
    void followsEnteredKeysAndAReceivedCode()
    {
        // No ShowInput here: everything the window shows has to arrive through the page and its
        // record.
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        Open(form.get());
        // p, q and t entered: the table on t gives s.
        EnterKey(form.get(), EnteredKey{KeySource::SecretGiven, 61, 53, 2753, 0, 3233});
        QCOMPARE(Titles(Table("TableEuklid")).at(3), QStringLiteral("Faktor von t"));
        const QList<QStringList> rows = Rows(Table("TableEuklid"));
        QCOMPARE(rows.first().mid(1, 3), (QStringList{"3120", "1", "0"}));
        QCOMPARE(rows.at(1).mid(1, 3), (QStringList{"2753", "0", "1"}));
        // Each row's equation is checked with φ = 3120 and t = 2753, which holds for a correct
        // table whatever its length, so no rows need to be written down here.
        for (const QStringList& r : rows)
            QCOMPARE(r.at(1).toLongLong(), r.at(2).toLongLong() * 3120 + r.at(3).toLongLong() * 2753);
        QCOMPARE(rows.last().at(1), QStringLiteral("1"));
        const qint64 factor = rows.last().at(3).toLongLong();
        // The remainder in C++ takes the sign of the dividend, so φ is added and the remainder
        // taken again to bring a negative factor into 0 to 3119. A factor of −3103 and one of 17
        // would both give 17.
        QCOMPARE((factor % 3120 + 3120) % 3120, 17);
        QCOMPARE(Text("LabelErgebnis"),
                 factor < 0 ? U("s = −%1 + 3120 = 17").arg(-factor) : QStringLiteral("s = 17"));

        // A code received: the page's own decryption of numbers it did not
        // encrypt gives the groups as the blocks.
        form->EditCodiert->setText(QStringLiteral("2790 1 3232 "));
        // The numbers were typed in and not encrypted here, so there is no encryption to show for
        // them and the three groups alone set the range of the block field.
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), 3);
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), U("Dieser Block wurde nicht mit diesem Schlüssel codiert."));
        QCOMPARE(Rows(Table("TableDecodieren")), ExpectedSteps(2790, 2753, 3233));
        In<QSpinBox>("SpinBoxBlock")->setValue(3);
        QCOMPARE(Rows(Table("TableDecodieren")), ExpectedSteps(3232, 2753, 3233));

        // Someone else's public key: encryption only.
        EnterKey(form.get(), EnteredKey{KeySource::PublicKeyOnly, 0, 0, 0, 17, 3233});
        QCOMPARE(Text("LabelPhi"), U("Ohne p und q lässt sich φ nicht berechnen."));
        QVERIFY(Table("TableEuklid")->isHidden());
        Encode(form.get(), QStringLiteral("AB"));
        // "AB" becomes two blocks, 65 and 66. The first is known to give 2790; the second is
        // worked out by the test's own PowMod.
        QCOMPARE(form->EditCodiert->text(), QStringLiteral("2790 %1 ").arg(ref::PowMod(66, 17, 3233)));
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), 2);
        QCOMPARE(Rows(Table("TableCodieren")), ExpectedSteps(65, 17, 3233));
        In<QSpinBox>("SpinBoxBlock")->setValue(2);
        QCOMPARE(Rows(Table("TableCodieren")), ExpectedSteps(66, 17, 3233));
        QCOMPARE(Shows("TableDecodieren", "LabelDecodierenLeer"),
                 U("Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t: decodieren kann nur sein Besitzer."));
        // Checked at the end of the test: no message box came up on the way. ScriptedDialogs notes
        // their texts, so a failure prints what was said.
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    // ---------------------------------------------------------------- drawn keys

    void everyEuclidRowSatisfiesItsEquation_data()
    {
        QTest::addColumn<quint32>("state");
        // Each state becomes a row of its own with the state in its name, so a failing key can be
        // made again from the test's output.
        for (quint32 state : kStates)
            QTest::addRow("random state %u", state) << state;
    }

    // Checks drawn keys by properties and not by stored tables: the equation of each row, the
    // division linking it to the next ones, and the inverse read from the last row. Here p, q, s
    // and t come from the page's fields, and the window is opened after the key was made, so it
    // has to take up a key that already exists.
    void everyEuclidRowSatisfiesItsEquation()
    {
        QFETCH(quint32, state);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        MakeKey(form.get(), state);
        Open(form.get());
        const qint64 p = form->EditP->text().toLongLong(), q = form->EditQ->text().toLongLong();
        const qint64 t = form->EditT->text().toLongLong(), s = form->EditS->text().toLongLong();
        const qint64 phi = (p - 1) * (q - 1);
        QCOMPARE(Text("LabelPhi"), U("φ = (p − 1)·(q − 1) = (%1 − 1)·(%2 − 1) = %3·%4 = %5")
                                       .arg(p).arg(q).arg(p - 1).arg(q - 1).arg(phi));
        const QList<QStringList> rows = Rows(Table("TableEuklid"));
        // φ, t and at least one further row: t is greater than 1, so the rest 1 cannot already
        // stand in the second row. The checks below index the first two rows directly.
        QVERIFY(rows.size() >= 3);
        // The first two rows are phi and t themselves.
        QCOMPARE(rows.at(0).mid(1, 3), (QStringList{QString::number(phi), "1", "0"}));
        QCOMPARE(rows.at(1).mid(1, 3), (QStringList{QString::number(t), "0", "1"}));
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& r = rows.at(i);
            QCOMPARE(r.at(0), QString::number(i + 1));
            const qint64 rest = r.at(1).toLongLong(), a = r.at(2).toLongLong(), b = r.at(3).toLongLong();
            // The whole row is printed on failure, since the equation alone would not tell which
            // of the three numbers is off.
            QVERIFY2(rest == a * phi + b * t, qPrintable(r.join(' ')));
            if (i + 1 < rows.size()) {
                // The quotient of this rest and the next, and the row after
                // next is this row less that many of the next.
                const qint64 next = rows.at(i + 1).at(1).toLongLong();
                // Whole-number division: with rests 3120 and 17 the quotient is 183, and the row
                // after next has to hold 3120 mod 17 = 9. The last two rows have no row after
                // next, hence the second bound check.
                QCOMPARE(r.at(4), QString::number(rest / next));
                if (i + 2 < rows.size())
                    QCOMPARE(rows.at(i + 2).at(1).toLongLong(), rest % next);
            } else {
                QCOMPARE(r.at(4), QString());
                // A rest of 1 at the end shows that φ and t share no factor; without that there
                // would be no inverse and no s.
                QCOMPARE(rest, 1); // gcd(phi, t)
            }
        }
        const qint64 factor = rows.last().at(3).toLongLong();
        // Lifted by φ once, as the window's result line does it. The result must be the very s the
        // page shows.
        const qint64 found = factor < 0 ? factor + phi : factor;
        QCOMPARE(found, s);
        // Proves s independently of the table: s · t leaves 1 modulo φ. The product is formed in
        // 128 bits before the remainder is taken.
        QCOMPARE(ref::u64(ref::u128(ref::u64(s)) * ref::u64(t) % ref::u64(phi)), ref::u64(1));
        QCOMPARE(Text("LabelErgebnis"),
                 factor < 0 ? U("s = −%1 + %2 = %3").arg(-factor).arg(phi).arg(s) : QStringLiteral("s = %1").arg(s));
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    // Borrows the rows of the Euclid test, so both tests go through the same keys.
    void everyPowerRowFollowsFromTheOneBefore_data() { everyEuclidRowSatisfiesItsEquation_data(); }

    // For each block the encryption table has to equal the steps worked out here and end in the
    // number in the code field; the decryption table then starts from that number and has to end
    // in the block's n. The two tables together thus close the circle for each block of the
    // message.
    void everyPowerRowFollowsFromTheOneBefore()
    {
        QFETCH(quint32, state);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        MakeKey(form.get(), state);
        Encode(form.get(), U("Grüße, Welt! 0123456789"));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen, QStringList());
        const ref::u64 m = form->EditM->text().toULongLong(), s = form->EditS->text().toULongLong(),
                       t = form->EditT->text().toULongLong();
        // The field ends in a blank, which would otherwise count as one more, empty block.
        const QStringList codes = form->EditCodiert->text().split(' ', Qt::SkipEmptyParts);
        // The block numbers from the window of all blocks' column n.
        Click(form.get(), "SpeedButtonAlleBloecke");
        // Taking n from the other window gives the base of each power from a source other than the
        // window under test.
        auto* all = Find<QTableView>(AlleBloecke, "TableBloecke");
        Open(form.get());
        auto* spin = In<QSpinBox>("SpinBoxBlock");
        QCOMPARE(spin->maximum(), codes.size());
        QCOMPARE(Text("LabelBlockAnzahl"), QStringLiteral("von %1").arg(codes.size()));
        // Key presses go to the active window, so Rechenweg has to be active before the Tab and
        // arrow keys below.
        QVERIFY(Activate(Rechenweg));
        // Tab to the block, then the next one by the arrow key each time, as
        // a person steps through.
        for (int n = 0; n < 6 && QApplication::focusWidget() != spin; ++n)
            KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        // The loop above gives up after six Tabs, so a block field that cannot be reached fails
        // here and does not hang the test.
        QCOMPARE(QApplication::focusWidget(), spin);
        for (int block = 1; block <= codes.size(); ++block) {
            // The first block is already shown; from the second on, one press of the Up key raises
            // the number by one.
            if (block > 1)
                KeyIntoWindow(Rechenweg, Qt::Key_Up);
            QCOMPARE(spin->value(), block);
            const ref::u64 n = all->model()->index(block - 1, TAlleBloecke::ColN).data().toString().toULongLong();
            const QList<QStringList> encode = Rows(Table("TableCodieren"));
            QCOMPARE(encode, ExpectedSteps(n, s, m));
            // One squaring per bit after the highest plus one multiplication per set bit; for s =
            // 17 that is 5 − 1 + 2 = 6.
            QCOMPARE(int(encode.size()), int(std::bit_width(s)) - 1 + std::popcount(s));
            // The most an exponent of 31 bits can need: 30 squarings and, with all bits set, 31
            // multiplications.
            QVERIFY(encode.size() <= 61);
            QCOMPARE(encode.last().last(), QString::number(ref::PowMod(n, s, m)));
            QCOMPARE(encode.last().last(), codes.at(block - 1));
            const QList<QStringList> decode = Rows(Table("TableDecodieren"));
            QCOMPARE(decode, ExpectedSteps(codes.at(block - 1).toULongLong(), t, m));
            QCOMPARE(decode.last().last(), QString::number(n));
        }
    }

    // The window draws nothing: with it open and worked, the keys, the
    // block cuts and the codes are the program's without it.
    void randomSequenceAndCodesUnchangedWithTheWindowOpen()
    {
        // Does the same three rounds of key, encryption and decryption with or without the window
        // and returns all that can be seen of them. Each run starts its own main window, and the
        // two lists can agree only if both begin from the same random state.
        const auto run = [](bool withWindow) {
            auto form = StartMainWindow();
            ScriptedDialogs dialogs;
            if (withWindow)
                Open(form.get());
            QStringList seen;
            for (int n = 0; n < 3; ++n) {
                Click(form.get(), "SpeedButtonSchluessel");
                seen << form->EditP->text() + ' ' + form->EditQ->text() + ' ' + form->EditT->text() + ' ' +
                            form->EditS->text();
                Encode(form.get(), QStringLiteral("Geheime Botschaft Nr. %1").arg(n));
                if (withWindow) {
                    // Uses the window as a person would, choosing a block, closing and reopening,
                    // so that a draw in any of these steps would shift the next key.
                    In<QSpinBox>("SpinBoxBlock")->setValue(2);
                    Click(Rechenweg, "BitBtnSchliessen");
                    Open(form.get());
                }
                Click(form.get(), "SpeedButtonDecodieren");
                seen << form->EditCodiert->text() << form->EditDecodiert->text();
            }
            // The final state is compared too: a draw after the last key would change none of the
            // texts above, but it would change this number.
            seen << QString::number(RandomState);
            return seen;
        };
        // The plain run comes first and is pinned to a known key (p, q, t, s), so that two runs
        // wrong in the same way would not pass as equal.
        const QStringList without = run(false);
        QCOMPARE(without.first(), QStringLiteral("17099 23813 80999563 86082683")); // the model's first key
        QCOMPARE(run(true), without);
    }

    // ---------------------------------------------------------------- following the page

    void followsTheKeyAnEncryptionAndADecryption()
    {
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        Open(form.get());
        QCOMPARE(Text("LabelLeer"), QStringLiteral("Es wurde noch kein Schlüssel erzeugt"));
        // Before the first key one line stands in place of everything else, including both lines
        // that otherwise explain a missing table.
        for (const char* hidden : {"LabelPhi", "TableEuklid", "SpinBoxBlock", "TableCodieren", "TableDecodieren",
                                   "LabelCodierenLeer", "LabelDecodierenLeer"})
            QVERIFY2(In(hidden)->isHidden(), hidden);

        MakeKey(form.get(), 2);
        QVERIFY(In<QLabel>("LabelLeer")->isHidden());
        QVERIFY(Text("LabelPhi").contains(QStringLiteral("(17011 − 1)·(27059 − 1)")));
        QVERIFY(!Table("TableEuklid")->isHidden());
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), U("Mit diesem Schlüssel wurde noch keine Nachricht codiert."));
        // Without blocks there is nothing to choose, so the field is shown but disabled until the
        // first encryption.
        QVERIFY(!In<QSpinBox>("SpinBoxBlock")->isEnabled());

        Encode(form.get(), QStringLiteral("Hallo Welt"));
        const QStringList codes = form->EditCodiert->text().split(' ', Qt::SkipEmptyParts);
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), codes.size());
        QVERIFY(In<QSpinBox>("SpinBoxBlock")->isEnabled());
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), QStringLiteral("table"));
        // The last rest of the table is the result of the whole power, so it has to equal the
        // first number of the code.
        QCOMPARE(RowOf(Table("TableCodieren"), Table("TableCodieren")->model()->rowCount() - 1).last(), codes.first());
        QCOMPARE(Shows("TableDecodieren", "LabelDecodierenLeer"), U("Dieser Block wurde noch nicht decodiert."));

        // Decrypting keeps the block shown and fills its second table.
        In<QSpinBox>("SpinBoxBlock")->setValue(codes.size());
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), codes.size());
        QCOMPARE(Shows("TableDecodieren", "LabelDecodierenLeer"), QStringLiteral("table"));
        QCOMPARE(RowOf(Table("TableCodieren"), Table("TableCodieren")->model()->rowCount() - 1).last(), codes.last());

        // A new key: a new table for the key, no block encrypted with it; the
        // old code decrypted with it gives rows of groups alone.
        const QList<QStringList> before = Rows(Table("TableEuklid"));
        Click(form.get(), "SpeedButtonSchluessel");
        QVERIFY(Rows(Table("TableEuklid")) != before);
        QVERIFY(Text("LabelPhi").contains(QStringLiteral("(%1 − 1)·(%2 − 1)").arg(form->EditP->text(), form->EditQ->text())));
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), U("Mit diesem Schlüssel wurde noch keine Nachricht codiert."));
        // The code field still holds the numbers of the old key, and the new key decrypts them
        // into groups. No block belongs to them under this key, so the window has groups alone to
        // count.
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->maximum(), codes.size());
        // The field stood at the last block before the new key, so 1 shows that the choice went
        // with the old blocks.
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 1);
        QCOMPARE(Shows("TableCodieren", "LabelCodierenLeer"), U("Dieser Block wurde nicht mit diesem Schlüssel codiert."));
        QCOMPARE(Rows(Table("TableDecodieren")),
                 ExpectedSteps(codes.first().toULongLong(), form->EditT->text().toULongLong(),
                               form->EditM->text().toULongLong()));
        // A new encryption starts again at its first block.
        In<QSpinBox>("SpinBoxBlock")->setValue(2);
        Encode(form.get(), QStringLiteral("Neu"));
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 1);
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    // ---------------------------------------------------------------- by keys

    void madeTheFirstTimeItIsNeeded()
    {
        // Sets up the program's own global windows, FormMain among them, where other tests hold a
        // main form of their own. The check that follows relies on Rechenweg still being null.
        ProgramWindows windows;
        QVERIFY(!Rechenweg);
        Open(FormMain);
        TRechenweg* first = Rechenweg;
        QVERIFY(first && first->isVisible());
        Click(Rechenweg, "BitBtnSchliessen");
        QVERIFY(!first->isVisible());
        Open(FormMain);
        // Opened while already visible: this must neither make a second window nor hide the first.
        Open(FormMain);
        QCOMPARE(Rechenweg, first);
        // The pointer could stay the same while a second window was made beside it, so the windows
        // themselves are counted.
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += dynamic_cast<TRechenweg*>(w) != nullptr;
        QCOMPARE(count, 1);
        // The native window has to exist before it can be asked for its transient parent, which
        // ties it to the main window for the window manager.
        QVERIFY(first->windowHandle());
        QCOMPARE(first->windowHandle()->transientParent(), FormMain->windowHandle());
        QVERIFY(first->windowFlags() & Qt::Dialog);
    }

    // One long session by keyboard, whose steps build on each other: the window is opened before a
    // key, again with an encrypted message, stays beside the page during the decryption, and is
    // finally reached from the window of all blocks. The block chosen at one stage is expected at
    // the next.
    void workedByKeys()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* f = FormMain;
        QVERIFY(Activate(f));
        // Alt+R belongs to the Rivest page.
        KeyIntoWindow(f, Qt::Key_R, Qt::AltModifier);
        // The pointer is still null, so the shortcut did not even make the window, let alone show
        // it.
        QVERIFY(!Rechenweg);
        KeyIntoWindow(f, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->PageControl->currentWidget(), f->TabSheetPgP);
        // The button beside the others, a Tab stop after them.
        QCOMPARE(f->SpeedButtonRechenweg->geometry(), QRect(128, 2, 23, 22));
        QCOMPARE(f->SpeedButtonRechenweg->size(), f->SpeedButtonAlleBloecke->size());
        QCOMPARE(f->SpeedButtonRechenweg->toolTip(), QStringLiteral("Rechenweg anzeigen (Alt+R)"));
        QCOMPARE(f->SpeedButtonRechenweg->accessibleName(), QStringLiteral("Rechenweg anzeigen"));
        // The last of the page's buttons before the key fields (the key
        // entry's button may stand between it and the all-blocks one).
        f->SpeedButtonAlleBloecke->setFocus(Qt::TabFocusReason);
        QWidget* last = nullptr;
        QWidget* beforeLast = nullptr;
        for (int n = 0; n < 5 && QApplication::focusWidget() != f->EditP; ++n) {
            beforeLast = last;
            last = QApplication::focusWidget();
            KeyIntoWindow(f, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), f->EditP);
        // The worksheet button stands last; the worked steps' one before it.
        QCOMPARE(beforeLast, f->SpeedButtonRechenweg);
        QCOMPARE(last, f->SpeedButtonArbeitsblattRivest);

        // Before any key the window opens on its close button.
        KeyIntoWindow(f, Qt::Key_R, Qt::AltModifier);
        QVERIFY(WaitUntilActive(Rechenweg));
        // Without a key the tables and the block field are hidden, which leaves the close button
        // as the place for the focus.
        QCOMPARE(QApplication::focusWidget(), In("BitBtnSchliessen"));
        KeyIntoWindow(Rechenweg, Qt::Key_Escape);
        QVERIFY(!Rechenweg->isVisible());

        QVERIFY(Activate(f));
        MakeKey(f, 2);
        Encode(f, QStringLiteral("Er sagte: \"Grüße!\""));
        KeyIntoWindow(f, Qt::Key_R, Qt::AltModifier);
        QVERIFY(WaitUntilActive(Rechenweg));
        // Tab goes from the key's table to the block, to its two tables and
        // the close button; the arrow keys choose the block.
        KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Table("TableEuklid"));
        KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), In("SpinBoxBlock"));
        KeyIntoWindow(Rechenweg, Qt::Key_Up);
        KeyIntoWindow(Rechenweg, Qt::Key_Up);
        // Two presses of Up from block 1. Block 3 is kept through the next steps to see whether
        // the decryption leaves it alone.
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 3);
        KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Table("TableCodieren"));
        // Not yet decrypted: the second table is no stop.
        KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), In("BitBtnSchliessen"));

        // It stays open beside the page and follows it.
        QVERIFY(Activate(f));
        QVERIFY(Rechenweg->isVisible());
        // Which window lies on top is decided by a window manager, so this is checked only where
        // one runs.
        if (UnderWindowManager()) {
            const QPoint inside = Rechenweg->geometry().center();
            // Makes sure the two windows overlap at this point; otherwise finding Rechenweg there
            // would say nothing about which lies above. The comparison after it is repeated for a
            // while because stacking takes effect with a delay.
            QVERIFY(f->geometry().contains(inside));
            QTRY_COMPARE(QApplication::topLevelAt(inside), static_cast<QWidget*>(Rechenweg));
        }
        // Decrypts from the page while Rechenweg stays open: its second table has to appear and
        // block 3 has to remain chosen.
        KeyIntoWindow(f, Qt::Key_D, Qt::AltModifier);
        QVERIFY(!Table("TableDecodieren")->isHidden());
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 3);
        KeyIntoWindow(f, Qt::Key_R, Qt::AltModifier);
        QVERIFY(WaitUntilActive(Rechenweg));
        Click(Rechenweg, "BitBtnSchliessen");
        QVERIFY(!Rechenweg->isVisible());

        // From the window of all blocks: Enter on a row shows that block.
        QVERIFY(Activate(f));
        KeyIntoWindow(f, Qt::Key_B, Qt::AltModifier);
        QVERIFY(WaitUntilActive(AlleBloecke));
        auto* all = Find<QTableView>(AlleBloecke, "TableBloecke");
        QCOMPARE(QApplication::focusWidget(), all);
        // Three steps down from the first row lead to row index 3, which is block 4, since blocks
        // count from 1 and rows from 0. The code is therefore taken with at(3) below.
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_Down);
        KeyIntoWindow(AlleBloecke, Qt::Key_Return);
        QVERIFY(WaitUntilActive(Rechenweg));
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 4);
        const QString code = f->EditCodiert->text().split(' ', Qt::SkipEmptyParts).at(3);
        QCOMPARE(RowOf(Table("TableCodieren"), Table("TableCodieren")->model()->rowCount() - 1).last(), code);
        // A double click on another row (through the window system, which
        // makes a double click of two presses), and the table's menu names it.
        QVERIFY(Activate(AlleBloecke));
        // Row index 1 is block 2. It differs from block 4 shown before, so the double click has to
        // change something to pass.
        const QRect cell = all->visualRect(all->model()->index(1, 2));
        QTest::mouseDClick(AlleBloecke->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           all->viewport()->mapTo(AlleBloecke, cell.center()));
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 2);
        QCOMPARE(all->actions().last()->text(), QStringLiteral("&Rechenweg dieses Blocks"));
        // Escape hides it also from the block field, whose arrow keys are
        // its own.
        QVERIFY(Activate(Rechenweg));
        // Reaches the field by Tab from wherever the focus was left; the comparison after the loop
        // catches a field that was not found.
        for (int n = 0; n < 6 && QApplication::focusWidget() != In("SpinBoxBlock"); ++n)
            KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), In("SpinBoxBlock"));
        KeyIntoWindow(Rechenweg, Qt::Key_Escape);
        QVERIFY(!Rechenweg->isVisible());
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    // ---------------------------------------------------------------- read, copied, zoomed

    void tablesReadByTitleAndCell()
    {
        auto form = StartMainWindow();
        Open(form.get());
        Rechenweg->ShowInput(Textbook());
        // One cell for each table with the texts expected of it. Rows and columns count from 0, so
        // row 5, column 3 of the encryption is the product in the sixth row, 65 · 789 = 51285.
        const struct {
            const char* table;
            const char* label;
            const char* title;
            int row, column;
            const char* cell;
            const char* header;
        } tables[] = {
            {"TableEuklid", "LabelEuklid", "Schlüssel: erweiterter euklidischer Algorithmus", 3, 3, "184",
             "Faktor von s"},
            {"TableCodieren", "LabelCodieren", "Codieren: c = n^s mod m", 5, 3, "65 · 789 = 51285", "Produkt"},
            {"TableDecodieren", "LabelDecodieren", "Decodieren: n' = c^t mod m", 0, 2, "multiplizieren", "Schritt"},
        };
        for (const auto& t : tables) {
            QTableView* view = Table(t.table);
            auto* label = In<QLabel>(t.label);
            // The title is the table's name and stands visibly above it.
            QCOMPARE(view->accessibleName(), U(t.title));
            QCOMPARE(label->text(), U(t.title));
            QVERIFY(label->isVisible());
            // The title ends above the table and, by the next check, begins less than 30 pixels
            // above it, so it cannot belong to the eye to some other table.
            QVERIFY(label->geometry().bottom() < view->geometry().top());
            QVERIFY(label->geometry().top() > view->geometry().top() - 30);
            // The buddy ties the label to its table, which a screen reader can use as a relation
            // between the two.
            QCOMPARE(label->buddy(), view);
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
            QVERIFY(table && table->tableInterface());
            QCOMPARE(table->text(QAccessible::Name), U(t.title));
            QAccessibleInterface* cell = table->tableInterface()->cellAt(t.row, t.column);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->text(QAccessible::Name), U(t.cell));
            const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
            // Qt makes the header cells' interfaces anew for this call. Registering them hands
            // them to Qt's accessibility cache, which then looks after their memory.
            for (QAccessibleInterface* header : headers)
                QAccessible::registerAccessibleInterface(header);
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->text(QAccessible::Name), U(t.header));
        }
        QCOMPARE(Table("TableCodieren")->accessibleDescription(), QStringLiteral("Block 1: n = 65, s = 17, m = 3233, c = 2790"));
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->accessibleName(), QStringLiteral("Block"));
        // Each line is read as it stands.
        for (const char* line : {"LabelPhi", "LabelErgebnis", "LabelBlockAnzahl"}) {
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(In(line));
            QVERIFY(label);
            QCOMPARE(label->text(QAccessible::Name), Text(line));
        }
        // The key table's description joins the line for φ and the result line with a semicolon,
        // so both are heard at the table itself.
        QCOMPARE(Table("TableEuklid")->accessibleDescription(),
                 U("φ = (p − 1)·(q − 1) = (61 − 1)·(53 − 1) = 60·52 = 3120; t = −367 + 3120 = 2753"));
        // Sweeps up each named child so that a control added later cannot go without a name. Names
        // beginning with "qt_" belong to parts Qt makes inside its own widgets, such as the edit
        // field of a spin box.
        for (QWidget* w : Rechenweg->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    // A screen reader hears the block field when the arrow key steps to the
    // next block, and nothing of the tables refilled meanwhile; nor does a
    // new encryption on the page draw it into the window. (Qt tells of a
    // table's current cell as of a focus, also where the table has none.)
    void steppingTellsOfNoOtherFocus()
    {
        auto form = ShownMainWindow();
        ScriptedDialogs dialogs;
        MakeKey(form.get(), 2);
        Encode(form.get(), QStringLiteral("Hallo Welt"));
        Click(form.get(), "SpeedButtonDecodieren");
        Open(form.get());
        QVERIFY(Activate(Rechenweg));
        for (int n = 0; n < 6 && QApplication::focusWidget() != In("SpinBoxBlock"); ++n)
            KeyIntoWindow(Rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), In("SpinBoxBlock"));
        // Without an active accessibility bridge the events may not be sent, and an empty list
        // would pass for the wrong reason; the test is then skipped and not counted as passed.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            QSKIP("no accessibility bridge on this platform: run on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        QList<QObject*> focused;
        // Set before the handler is installed, and cleared at the end before the local list goes
        // away, so that a late event cannot write into a list that no longer exists.
        g_focused = &focused;
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordFocus);
        KeyIntoWindow(Rechenweg, Qt::Key_Up);
        KeyIntoWindow(Rechenweg, Qt::Key_Up);
        QCOMPARE(In<QSpinBox>("SpinBoxBlock")->value(), 3);
        // Copied before clearing, because the same list goes on to record the second part.
        const QList<QObject*> whileStepping = focused;
        focused.clear();
        QVERIFY(Activate(form.get()));
        // Cleared again, since activating the main window brings focus events of its own that are
        // rightful and not under test.
        focused.clear();
        Encode(form.get(), QStringLiteral("Neu"));
        Click(form.get(), "SpeedButtonDecodieren");
        QAccessible::installUpdateHandler(previous);
        g_focused = nullptr;
        // The spin box itself or its direct child, the inner edit field, may report the focus; a
        // table reporting its current cell would fail here with its name.
        for (QObject* o : whileStepping)
            QVERIFY2(o == In("SpinBoxBlock") || o->parent() == In("SpinBoxBlock"), qPrintable(o->objectName()));
        // During the work on the page, focus events from widgets of the page are fine; a widget
        // whose window is Rechenweg is not.
        for (QObject* o : focused)
            QVERIFY2(!o->isWidgetType() || static_cast<QWidget*>(o)->window() != Rechenweg, qPrintable(o->objectName()));
        QCOMPARE(dialogs.messagesSeen, QStringList());
    }

    void copiesTabSeparatedText_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("select");
        QTest::addColumn<QString>("copied");
        // An empty selection stands for copying the whole table. The last line still ends in a tab
        // before the line break, because the empty quotient keeps its column.
        QTest::newRow("the key's table, all rows")
            << "TableEuklid" << QList<int>{}
            << U("Nr.\tRest\tFaktor von φ\tFaktor von s\tQuotient\n1\t3120\t1\t0\t183\n2\t17\t0\t1\t1\n"
                 "3\t9\t1\t-183\t1\n4\t8\t-1\t184\t8\n5\t1\t2\t-367\t\n");
        // Selected as index 5 and then 1, but expected as rows 2 and 6: the copy follows the
        // table's order and not the order of the clicks. The headings come first in either case.
        QTest::newRow("the encryption, two rows selected")
            << "TableCodieren" << QList<int>{5, 1}
            << U("Nr.\tExponent\tSchritt\tProdukt\tmod m\n2\t16\tquadrieren\t65 · 65 = 4225\t992\n"
                 "6\t1\tmultiplizieren\t65 · 789 = 51285\t2790\n");
    }

    void copiesTabSeparatedText()
    {
        QFETCH(QString, table);
        QFETCH(QList<int>, select);
        QFETCH(QString, copied);
        ProgramWindows windows;
        Open(FormMain);
        Rechenweg->ShowInput(Textbook());
        QVERIFY(WaitUntilActive(Rechenweg));
        QTableView* view = Table(table.toLatin1().constData());
        for (int row : select) {
            const QRect cell = view->visualRect(view->model()->index(row, 1));
            // The first click is plain and starts a new selection; later ones hold Ctrl and add to
            // it. Without Ctrl each click would replace the row before.
            QTest::mouseClick(view->viewport(), Qt::LeftButton,
                              row == select.first() ? Qt::NoModifier : Qt::ControlModifier, cell.center());
        }
        if (select.isEmpty()) {
            // Tab into the table, as a person does; nothing selected.
            for (int n = 0; n < 6 && QApplication::focusWidget() != view; ++n)
                KeyIntoWindow(Rechenweg, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), view);
        }
        // Emptied first, so that text left by an earlier copy cannot satisfy the comparison. That
        // comparison is retried for a while, as the clipboard may be filled with a delay.
        QApplication::clipboard()->clear();
        KeyIntoWindow(Rechenweg, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::clipboard()->text(), copied);
    }

    void speaksBothLanguages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        // The texts stand in the order in which speaksBothLanguages collects them, and the two
        // lists are compared as wholes. A text added there has to be added at the same place in
        // both languages. Column titles are joined with "|" to take one entry.
        QTest::newRow("German") << Language::German
                                << QStringList{"Rechenweg",
                                               "Rechenweg anzeigen (Alt+R)",
                                               "Es wurde noch kein Schlüssel erzeugt",
                                               U("Schlüssel: erweiterter euklidischer Algorithmus"),
                                               U("Nr.|Rest|Faktor von φ|Faktor von t|Quotient"),
                                               "Block",
                                               "Codieren: c = n^s mod m",
                                               "Decodieren: n' = c^t mod m",
                                               "Nr.|Exponent|Schritt|Produkt|mod m",
                                               "multiplizieren",
                                               "Dieser Block wurde noch nicht decodiert.",
                                               U("Ohne p und q lässt sich φ nicht berechnen."),
                                               "&Kopieren",
                                               "&Rechenweg dieses Blocks"};
        QTest::newRow("English") << Language::English
                                 << QStringList{"Worked steps",
                                                "Show the worked steps (Alt+R)",
                                                "No key pair has been generated yet",
                                                "Key: extended Euclidean algorithm",
                                                U("No.|Remainder|Factor of φ|Factor of t|Quotient"),
                                                "Block",
                                                "Encrypt: c = n^s mod m",
                                                "Decrypt: n' = c^t mod m",
                                                "No.|Exponent|Step|Product|mod m",
                                                "multiply",
                                                "This block has not been decrypted yet.",
                                                U("Without p and q, φ cannot be computed."),
                                                "&Copy",
                                                "&Worked steps of this block"};
    }

    void speaksBothLanguages()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        // Chosen before the main window is made; cleanup puts German back.
        UseLanguage(language);
        auto form = StartMainWindow();
        ScriptedDialogs dialogs;
        Open(form.get());
        // The line for a missing key can be read with its window only before MakeKey, so these
        // three are collected first.
        QStringList shown = {Rechenweg->windowTitle(), form->SpeedButtonRechenweg->toolTip(), Text("LabelLeer")};
        MakeKey(form.get(), 2);
        Encode(form.get(), QStringLiteral("Hallo"));
        // The message is encrypted but not decrypted, which is what brings up the line for a block
        // not yet decrypted.
        shown << Text("LabelEuklid") << Titles(Table("TableEuklid")).join('|') << Text("LabelBlock")
              << Text("LabelCodieren") << Text("LabelDecodieren") << Titles(Table("TableCodieren")).join('|')
              << RowOf(Table("TableCodieren"), 0).at(2) << Text("LabelDecodierenLeer");
        // P, Q and T keep their values here and only the source changes. The window must still say
        // that φ cannot be computed, so it goes by the source and not by whether the numbers are
        // 0.
        RechenwegInput pub = Textbook();
        pub.Source = KeySource::PublicKeyOnly;
        Rechenweg->ShowInput(pub);
        shown << Text("LabelPhi") << Table("TableCodieren")->actions().value(0)->text();
        Click(form.get(), "SpeedButtonAlleBloecke");
        shown << Find<QTableView>(AlleBloecke, "TableBloecke")->actions().last()->text();
        QCOMPARE(shown, texts);
    }

    void everyFigureFitsAtEveryZoom_data()
    {
        QTest::addColumn<int>("percent");
        // addRow takes a printf format, so the percent sign is doubled; the names read "100 %".
        for (int step : tk::kZoomSteps)
            QTest::addRow("%d %%", step) << step;
    }

    // Measures the texts with the tables' own fonts at each zoom step, then checks the layout of
    // the window as a whole. Findings are gathered in one list, so a failure names all texts and
    // controls that do not fit and not just the first.
    void everyFigureFitsAtEveryZoom()
    {
        QFETCH(int, percent);
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        // A key whose m is above 10^9: products of nineteen digits.
        MakeKey(FormMain, 215392);
        Encode(FormMain, U("ŒŒŒ———"));
        Click(FormMain, "SpeedButtonDecodieren");
        Open(FormMain);
        QVERIFY(QTest::qWaitForWindowExposed(Rechenweg));
        // Zoomed while the window is open, so the tables and the layout have to adapt in place.
        // The events are processed before measuring, since parts of the layout may still be
        // pending.
        tk::SetZoom(percent);
        QApplication::processEvents();
        QStringList cut;
        for (const char* name : {"TableEuklid", "TableCodieren", "TableDecodieren"}) {
            QTableView* table = Table(name);
            QCOMPARE(table->font().pixelSize(), tk::ScaledFontPixels(11));
            const QFontMetrics metrics(table->font());
            // Qt's item delegate keeps the focus frame margin plus one pixel free on each side of
            // a text, hence twice. A text of 100 pixels with a margin of 3 needs a column wider
            // than 108.
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int row = 0; row < table->model()->rowCount(); ++row)
                for (int column = 0; column < table->model()->columnCount(); ++column) {
                    const QString text = table->model()->index(row, column).data().toString();
                    // Equal width already counts as cut, which leaves at least one pixel to spare.
                    if (metrics.horizontalAdvance(text) + margins >= table->columnWidth(column))
                        cut << QStringLiteral("%1: %2").arg(QLatin1String(name), text);
                }
            const QFontMetrics titleMetrics(table->horizontalHeader()->font());
            for (const QString& title : Titles(table))
                if (titleMetrics.horizontalAdvance(title) + margins >= table->columnWidth(int(Titles(table).indexOf(title))))
                    cut << title;
            if (table->rowHeight(0) < metrics.height())
                cut << QStringLiteral("%1: rows of %2 px").arg(QLatin1String(name)).arg(table->rowHeight(0));
        }
        // Everything lies in the window's room, one above the other.
        const QRect room = Rechenweg->Client()->rect();
        // Starts at −1 so that a first control at the very top, y = 0, still passes. Each control
        // then has to begin below the last pixel of the one before, which makes the order of the
        // names part of the check.
        int bottom = -1;
        for (const char* name : {"LabelPhi", "LabelEuklid", "TableEuklid", "LabelErgebnis", "SpinBoxBlock",
                                 "LabelCodieren", "TableCodieren", "LabelDecodieren", "TableDecodieren",
                                 "BitBtnSchliessen"}) {
            const QRect g = In(name)->geometry();
            if (!room.contains(g) || g.top() <= bottom)
                cut << QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
            bottom = g.bottom();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        bool nineteen = false;
        // Takes what follows the last blank of "a · b = product". At least one product must have
        // 18 digits or more; otherwise the figures would be too short for the fit above to mean
        // much.
        for (const QStringList& row : Rows(Table("TableDecodieren")))
            nineteen = nineteen || row.at(3).section(' ', -1).size() >= 18;
        QVERIFY(nineteen);
    }
};

// Supplies the program's entry point for this class. The moc file is included after it because a
// class with Q_OBJECT is defined in this .cpp and not in a header.
UI_TEST_MAIN(WorkedStepsTest)
#include "WorkedStepsTest.moc"
