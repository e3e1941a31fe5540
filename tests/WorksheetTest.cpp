// Worksheets: each sheet written to a PDF inside the test (no dialog) and read
// back with pdftotext -layout, as a teacher's reader or a search finds its
// text. The rotor tables, the code and the path of every letter are checked
// against the machine's description worked through by the test itself
// (tests/reference/model.py: turned, encode_message, signal_rows), the RSA
// numbers against the test's own modular arithmetic (ReferenceMath.h).
#include "ReferenceMath.h"
#include "UiTestSupport.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"
#include "Zoom.h"

#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// A table of the machine: the 26 letters of its second column, row A first.
using Table = QString;

// The tables as the page shows them.
std::array<Table, 3> ShownTables(TFormMain* f)
{
    std::array<Table, 3> t;
    for (int i = 0; i < 3; ++i) {
        auto* grid = Find<tk::TStringGrid>(f, ("StringGridWalze" + std::to_string(i + 1)).c_str());
        for (int r = 0; r < 26; ++r)
            t[i] += grid->Cell(1, r);
    }
    return t;
}

// Each table turned until the position's letter stands in row A.
std::array<Table, 3> Turned(const std::array<Table, 3>& tables, const QString& position)
{
    std::array<Table, 3> t;
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = tables[i].indexOf(position.at(i));
        t[i] = tables[i].mid(at) + tables[i].left(at);
    }
    return t;
}

Table Stepped(const Table& t)
{
    return t.mid(1) + t.at(0);
}

// The six rows of key k (1..26) on tables r1, r2 and what lights.
std::array<int, 6> SignalRows(const Table& r1, const Table& r2, QChar k)
{
    const QChar x1 = r1.at(k.unicode() - 'A');
    const QChar x2 = r2.at(x1.unicode() - 'A');
    const QChar y(char16_t(155 - x2.unicode()));
    const QChar z(char16_t('A' + r2.indexOf(y)));
    const QChar out(char16_t('A' + r1.indexOf(z)));
    std::array<int, 6> rows{};
    int n = 0;
    for (QChar c : {k, x1, x2, y, z, out})
        rows[n++] = c.unicode() - 'A' + 1;
    return rows;
}

// The rows of every letter of a message typed from the tables (already
// turned to the start position): rotor 1 moves before every letter but the
// first, rotor 2 with every 26th move of rotor 1.
std::vector<std::array<int, 6>> Typed(std::array<Table, 3> t, const QString& message)
{
    std::vector<std::array<int, 6>> out;
    for (qsizetype n = 0; n < message.size(); ++n) {
        if (n > 0) {
            t[0] = Stepped(t[0]);
            if (n % 26 == 0)
                t[1] = Stepped(t[1]);
        }
        out.push_back(SignalRows(t[0], t[1], message.at(n)));
    }
    return out;
}

QString Lamps(const std::vector<std::array<int, 6>>& rows)
{
    QString s;
    for (const auto& r : rows)
        s += QChar(char16_t('A' + r[5] - 1));
    return s;
}

struct Pdf {
    QString text;     // pdftotext -layout, pages separated by form feeds
    int pages = 0;
    QStringList Lines() const { return text.split(QLatin1Char('\n')); }
    QString Page(int n) const { return text.split(QLatin1Char('\f')).value(n); }
};

// Writes the sheet into a PDF and reads its text back.
Pdf Read(const ws::Worksheet& sheet, bool keepFonts = false, QString* fonts = nullptr)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blatt.pdf"));
    const QString fault = ws::SavePdf(sheet, file);
    if (!fault.isEmpty())
        qFatal("the sheet was not saved: %s", qPrintable(fault));
    // WORKSHEET_KEEP=folder keeps each sheet to look at.
    if (const QString keep = qEnvironmentVariable("WORKSHEET_KEEP"); !keep.isEmpty()) {
        static int n = 0;
        QFile::copy(file, QStringLiteral("%1/sheet-%2.pdf").arg(keep).arg(++n, 2, 10, QLatin1Char('0')));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("pdftotext failed: %s", p.readAllStandardError().constData());
    Pdf pdf;
    pdf.text = QString::fromUtf8(p.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(30000);
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    pdf.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(i).captured(1).toInt();
    if (keepFonts && fonts) {
        QProcess f;
        f.start(QStringLiteral("pdffonts"), {file});
        f.waitForFinished(30000);
        *fonts = QString::fromUtf8(f.readAllStandardOutput());
    }
    return pdf;
}

QStringList Words(const QString& line)
{
    return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The letters in groups of five as the sheet shows them: lines of single
// capitals, a blank between the letters of a group and a wider gap between
// groups. Fails the test when a line's groups are not five letters apart.
QStringList LetterLines(const QString& text)
{
    QStringList lines;
    static const QRegularExpression line(QStringLiteral("^\\s*[A-Z](\\s+[A-Z])*\\s*$"));
    for (QString l : text.split(QLatin1Char('\n'))) {
        l.remove(QLatin1Char('\f'));
        if (!line.match(l).hasMatch())
            continue;
        QList<qsizetype> at;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (l.at(i) != QLatin1Char(' '))
                at << i;
        // Every gap between two groups is wider than any gap inside one.
        qsizetype inside = 0, between = l.size();
        for (qsizetype k = 1; k < at.size(); ++k) {
            if (k % 5 == 0)
                between = std::min(between, at[k] - at[k - 1]);
            else
                inside = std::max(inside, at[k] - at[k - 1]);
        }
        if (at.size() > 5 && between <= inside)
            QTest::qFail(qPrintable("groups of five not set apart: " + l), __FILE__, __LINE__);
        QString letters = l;
        letters.remove(QLatin1Char(' '));
        lines << letters;
    }
    return lines;
}

QStringList Groups(const QString& text)
{
    QStringList groups;
    for (const QString& letters : LetterLines(text))
        for (qsizetype k = 0; k < letters.size(); k += 5)
            groups << letters.mid(k, 5);
    return groups;
}

// The part of the text from the first line holding from up to the first
// holding to (to the end when to is empty or missing).
QString Between(const QString& text, const QString& from, const QString& to = {})
{
    const qsizetype a = text.indexOf(from);
    if (a < 0)
        return {};
    const qsizetype b = to.isEmpty() ? -1 : text.indexOf(to, a);
    return b < 0 ? text.mid(a) : text.mid(a, b - a);
}

QString Joined(const QStringList& groups)
{
    return groups.join(QString());
}

// Starts a message at the position through the start-position dialog.
void Start(TFormMain* f, ScriptedDialogs& dialogs, const QString& position)
{
    dialogs.answers.push_back({true, position});
    KeyIntoWindow(f, Qt::Key_N, Qt::AltModifier);
}

QString Letters(int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(char16_t(u'A' + (i * 7 + i / 26) % 26));
    return s;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    // The tables, the code and the solution of the message that was moved
    // to "Zuletzt codierte Nachricht", with the start position it was typed
    // from, while another message is under way from another position.
    void rotorSheetFollowsTheMachine_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("plain");
        QTest::newRow("HALLOWELT from QWE") << "QWE" << "HALLOWELT";
        // Crosses rotor 2's step at the 27th letter.
        QTest::newRow("40 letters from AAA") << "AAA" << Letters(40);
        QTest::newRow("one letter from ZZZ") << "ZZZ" << "Q";
    }
    void rotorSheetFollowsTheMachine()
    {
        QFETCH(QString, position);
        QFETCH(QString, plain);
        ScriptedDialogs dialogs;
        auto form = ShownMainWindow();
        const auto atStart = ShownTables(form.get());
        Start(form.get(), dialogs, position);
        TypeOnKeyboard(form.get(), plain);
        const QString coded = form->EditLampen->text();
        // The machine's code is the model's.
        const auto tables = Turned(atStart, position);
        QCOMPARE(coded, Lamps(Typed(tables, plain)));
        // Another message from another position moves this one to the copy.
        Start(form.get(), dialogs, QStringLiteral("MNO"));
        TypeOnKeyboard(form.get(), QStringLiteral("XY"));
        QCOMPARE(form->EditLampenKopie->text(), coded);

        const QString machineBefore = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(EnigmaEngine), sizeof(Tenigma)).toHex());
        const std::uint32_t randomBefore = RandomState;
        const Pdf pdf = Read(form->ArbeitsblattEnigma(true));
        // Making the sheet turned no rotor and drew no number.
        QCOMPARE(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(EnigmaEngine), sizeof(Tenigma)).toHex()),
                 machineBefore);
        QCOMPARE(RandomState, randomBefore);

        const QString first = pdf.Page(0);
        QVERIFY2(first.contains("Ausgangsstellung der Walzen: " + position), qPrintable(first));
        // The four tables side by side under their captions: row, letter of
        // each rotor, and the reflector's pair in the first 13 rows.
        const QStringList lines = first.split('\n');
        qsizetype caption = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (Words(lines[i]).join(' ') == "Walze 1 Walze 2 Walze 3 Reflektor")
                caption = i;
        QVERIFY2(caption >= 0, qPrintable(first));
        int row = 0;
        for (qsizetype i = caption + 1; i < lines.size() && row < 26; ++i) {
            const QStringList w = Words(lines[i]);
            if (w.isEmpty())
                continue;
            const QString r(QChar(char16_t(u'A' + row)));
            QStringList expected = {r, tables[0].at(row), r, tables[1].at(row), r, tables[2].at(row)};
            if (row < 13)
                expected << r << QString(QChar(char16_t(u'Z' - row)));
            QCOMPARE(w, expected);
            ++row;
        }
        QCOMPARE(row, 26);

        // The task: the code in groups of five, each but the last full.
        const QStringList groups = Groups(Between(pdf.text, QStringLiteral("Aufgabe"), QStringLiteral("Lösung")));
        QCOMPARE(Joined(groups), coded);
        for (qsizetype g = 0; g + 1 < groups.size(); ++g)
            QCOMPARE(groups[g].size(), 5);

        // The solution: under the code the plain text, then each letter's
        // stations, which are the model's rows of the coded letter typed
        // from the start position, and end in the plain letter.
        const QString solution = pdf.text.mid(pdf.text.indexOf(QStringLiteral("Lösung")));
        const QString solvedPart = solution.left(solution.indexOf(QStringLiteral("Der Weg jedes")));
        // Line by line: a line of the code, the plain letters under it.
        const QStringList solved = LetterLines(solvedPart);
        QString codeLines, plainLines;
        for (qsizetype n = 0; n < solved.size(); ++n)
            (n % 2 == 0 ? codeLines : plainLines) += solved[n];
        QCOMPARE(codeLines, coded);
        QCOMPARE(plainLines, plain);
        const auto rows = Typed(tables, coded);
        QCOMPARE(Lamps(rows), plain);
        static const QRegularExpression pathRow(
            QStringLiteral("^\\s*(\\d+)\\s+([A-Z]{3})\\s+([A-Z])\\s+([A-Z])\\s+([A-Z])\\s+([A-Z])\\s+([A-Z])\\s+([A-Z])\\s*$"));
        int seen = 0;
        std::array<Table, 3> at = tables;
        for (const QString& l : solution.split('\n')) {
            const auto m = pathRow.match(l);
            if (!m.hasMatch())
                continue;
            QCOMPARE(m.captured(1).toInt(), seen + 1);
            if (seen > 0) {
                at[0] = Stepped(at[0]);
                if (seen % 26 == 0)
                    at[1] = Stepped(at[1]);
                if (seen % 676 == 0)
                    at[2] = Stepped(at[2]);
            }
            QCOMPARE(m.captured(2), QString(at[0].at(0)) + at[1].at(0) + at[2].at(0));
            for (int k = 0; k < 6; ++k)
                QCOMPARE(m.captured(3 + k), QString(QChar(char16_t(u'A' + rows[seen][k] - 1))));
            ++seen;
        }
        QCOMPARE(seen, int(coded.size()));
    }

    // Without a finished message the current one is handed out; without
    // either, the tables and an empty grid of 30 boxes.
    void rotorSheetTakesTheMessageThereIs()
    {
        ScriptedDialogs dialogs;
        auto form = ShownMainWindow();
        Pdf pdf = Read(form->ArbeitsblattEnigma(true));
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.text.contains("Ausgangsstellung der Walzen: JKO"));
        QVERIFY(pdf.text.contains("Denkt euch eine Nachricht aus"));
        QVERIFY(Groups(Between(pdf.text, "Aufgabe")).isEmpty());
        QVERIFY(!pdf.text.contains(QStringLiteral("Lösung")));

        TypeOnKeyboard(form.get(), QStringLiteral("TEST"));
        const auto tables = ShownTables(form.get());
        Q_UNUSED(tables);
        pdf = Read(form->ArbeitsblattEnigma(false));
        QCOMPARE(Joined(Groups(Between(pdf.text, "Aufgabe"))), form->EditLampen->text());
        QVERIFY(pdf.text.contains("Ausgangsstellung der Walzen: JKO"));
        QVERIFY(!pdf.text.contains(QStringLiteral("Lösung")));
    }

    // A short message fits on the tables' page, its solution on one more;
    // a long one runs on: 25 letters a line, two lines under the tables and
    // 17 on a page of their own (40 lines: 4 pages), then the solution's 40
    // lines and 1000 rows of paths, 52 a page.
    void rotorSheetPages_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("solution");
        QTest::addColumn<int>("pages");
        QTest::newRow("9 letters") << 9 << false << 1;
        QTest::newRow("9 letters, solution") << 9 << true << 2;
        QTest::newRow("1000 letters") << 1000 << false << 4;
        QTest::newRow("1000 letters, solution") << 1000 << true << 26;
    }
    void rotorSheetPages()
    {
        QFETCH(int, letters);
        QFETCH(bool, solution);
        QFETCH(int, pages);
        auto form = ShownMainWindow();
        const QString plain = Letters(letters);
        form->TypeLetters(plain.toStdString());
        const Pdf pdf = Read(form->ArbeitsblattEnigma(solution));
        QCOMPARE(pdf.pages, pages);
        QCOMPARE(Joined(Groups(Between(pdf.text, "Aufgabe", QStringLiteral("Lösung")))), form->EditLampen->text());
        // Every page carries its number.
        for (int n = 1; n <= pages; ++n)
            QVERIFY2(pdf.Page(n - 1).contains(QStringLiteral("Seite %1").arg(n)), qPrintable(pdf.Page(n - 1)));
    }

    // The textbook key: p 61, q 53, s 17, so t 2753 and "A" (65) codes to
    // 2790; each step of the worked power follows from the one before.
    void rsaSheetTextbookKey_data()
    {
        QTest::addColumn<bool>("decode");
        QTest::newRow("Codieren üben") << false;
        QTest::newRow("Decodieren üben") << true;
    }
    void rsaSheetTextbookKey()
    {
        QFETCH(bool, decode);
        EnteredKey key;
        key.Source = KeySource::PublicGiven;
        key.p = 61;
        key.q = 53;
        key.s = 17;
        key.m = 3233;
        TRivest engine(key);
        const std::vector<EncodedBlock> blocks = engine.Encode("AB").Blocks;
        ws::RsaSheetInput in{&engine, &blocks, true, decode, QDate(2026, 12, 31)};
        const Pdf pdf = Read(ws::RsaSheet(in));
        QVERIFY2(pdf.text.contains("Öffentlicher Schlüssel: s = 17, m = 3233"), qPrintable(pdf.text));
        QCOMPARE(pdf.text.contains("Geheimer Exponent: t = 2753"), decode);
        QVERIFY(pdf.text.contains("Datum: 31.12.2026"));
        QCOMPARE(pdf.pages, 2);
        const QString task = pdf.Page(0), solution = pdf.Page(1);
        const QStringList taskRows = task.split('\n').filter(QRegularExpression(QStringLiteral("^\\s*1\\s")));
        QCOMPARE(taskRows.size(), 1);
        // The task shows what is given and not what is asked.
        if (decode) {
            QCOMPARE(Words(taskRows.front()), QStringList({"1", "2790"}));
        } else {
            QCOMPARE(Words(taskRows.front()), QStringList({"1", "„A“", "65"}));
            QVERIFY(!task.contains("2790"));
        }
        // The solution's table: 66 is "B", 66^17 mod 3233 by the test's own
        // arithmetic.
        const QString b = QString::number(ref::PowMod(66, 17, 3233));
        QVERIFY(solution.contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+„A“\\s+65\\s+65\\s+2790\\s*\\n"))));
        QVERIFY(solution.contains(QRegularExpression(QStringLiteral("\\n\\s*2\\s+„B“\\s+66\\s+66\\s+") + b)));
        // The worked steps of block 1.
        static const QRegularExpression step(
            QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(quadrieren|multiplizieren)\\s+(\\d+) · (\\d+) = (\\d+)\\s+(\\d+)\\s*$"));
        const ref::u64 base = decode ? 2790 : 65, exponent = decode ? 2753 : 17;
        ref::u64 b2 = base, r = 1, last = 0;
        int n = 0;
        for (const QString& l : solution.split('\n')) {
            const auto m = step.match(l);
            if (!m.hasMatch())
                continue;
            ++n;
            const ref::u64 left = m.captured(4).toULongLong(), right = m.captured(5).toULongLong();
            QCOMPARE(m.captured(6).toULongLong(), left * right);
            QCOMPARE(m.captured(7).toULongLong(), left * right % 3233);
            if (m.captured(3) == "quadrieren") {
                QCOMPARE(left, b2);
                QCOMPARE(right, b2);
                b2 = left * right % 3233;
            } else {
                QCOMPARE(right, b2);
                r = left * right % 3233;
            }
            last = m.captured(7).toULongLong();
        }
        // 17 = 10001b: four squarings, two multiplications; 2753 =
        // 101011000001b: eleven squarings, five multiplications.
        QCOMPARE(n, decode ? 11 + 5 : 4 + 2);
        QCOMPARE(last, ref::PowMod(base, exponent, 3233));
        QCOMPARE(last, decode ? ref::u64(65) : ref::u64(2790));
        Q_UNUSED(r);
    }

    // A drawn key and a longer message: every block's code is n^s mod m.
    void rsaSheetDrawnKey()
    {
        RandomState = 2;
        TRivest engine;
        std::vector<EncodedBlock> blocks = engine.Encode("Er sagte: Gruesse an alle!").Blocks;
        ws::RsaSheetInput in{&engine, &blocks, true, false, QDate(2026, 12, 31)};
        const Pdf pdf = Read(ws::RsaSheet(in));
        QVERIFY(pdf.text.contains(QStringLiteral("s = %1, m = %2").arg(engine.S).arg(engine.M)));
        static const QRegularExpression row(
            QStringLiteral("^\\s*(\\d+)\\s+„.*“\\s+[\\d ]+?\\s+(\\d{2,9})\\s+(\\d+)\\s*$"));
        int n = 0;
        for (const QString& l : pdf.Page(1).split('\n')) {
            const auto m = row.match(l);
            if (!m.hasMatch())
                continue;
            const EncodedBlock& block = blocks.at(std::size_t(n));
            QCOMPARE(m.captured(1).toInt(), n + 1);
            QCOMPARE(m.captured(2), QString::fromStdString(block.Digits));
            QCOMPARE(m.captured(3).toULongLong(),
                     ref::PowMod(m.captured(2).toULongLong(), ref::u64(engine.S), ref::u64(engine.M)));
            ++n;
        }
        QCOMPARE(n, int(blocks.size()));
    }

    // The Rivest page's button tells what is missing, as decoding does, and
    // opens no dialog.
    void rsaSheetNeedsKeyAndCode()
    {
        ScriptedDialogs dialogs;
        auto form = ShownMainWindow();
        KeyIntoWindow(form.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->TabSheetPgP);
        KeyIntoWindow(form.get(), Qt::Key_P, Qt::ControlModifier);
        KeyIntoWindow(form.get(), Qt::Key_S, Qt::AltModifier);
        KeyIntoWindow(form.get(), Qt::Key_P, Qt::ControlModifier);
        const QString title = tk::MessageTitle(tk::TMsgDlgType::Information);
        QCOMPARE(dialogs.messagesSeen, QStringList({title + "|Es wurde noch kein Schlüssel erzeugt",
                                                    title + "|Es wurde keine Nachricht codiert"}));
    }

    // The sheets in English, with the English texts throughout.
    void sheetsInEnglish()
    {
        UseLanguage(Language::English);
        auto restore = qScopeGuard([] { UseLanguage(Language::German); });
        auto form = ShownMainWindow();
        TypeOnKeyboard(form.get(), QStringLiteral("HELLO"));
        Pdf pdf = Read(form->ArbeitsblattEnigma(true));
        QVERIFY2(pdf.text.contains("Worksheet: the Enigma without plugboard"), qPrintable(pdf.text));
        QVERIFY(pdf.text.contains("Rotor start position: JKO"));
        QVERIFY(pdf.text.contains("Solution"));
        QCOMPARE(Joined(Groups(Between(pdf.text, "Task", "Solution"))), form->EditLampen->text());
        QVERIFY(!pdf.text.contains(QStringLiteral("Walze")));

        EnteredKey key;
        key.Source = KeySource::PublicGiven;
        key.p = 61;
        key.q = 53;
        key.s = 17;
        key.m = 3233;
        TRivest engine(key);
        const std::vector<EncodedBlock> blocks = engine.Encode("A").Blocks;
        ws::RsaSheetInput in{&engine, &blocks, true, false, QDate(2026, 12, 31)};
        pdf = Read(ws::RsaSheet(in));
        QVERIFY2(pdf.text.contains("Public key: s = 17, m = 3233"), qPrintable(pdf.text));
        QVERIFY(pdf.text.contains("2790"));
        QVERIFY(pdf.text.contains("square"));
        QVERIFY(!pdf.text.contains(QStringLiteral("Schlüssel")));
        QCOMPARE(ws::ProposedFileName(true, QDate(2026, 12, 31)), QStringLiteral("Worksheet-RSA-2026-12-31.pdf"));
    }

    // Text stays text in the shipped font, embedded; the file names the
    // date and the page.
    void sheetEmbedsTheShippedFont()
    {
        auto form = ShownMainWindow();
        QString fonts;
        Read(form->ArbeitsblattEnigma(true), true, &fonts);
        QVERIFY2(fonts.contains("LiberationSans"), qPrintable(fonts));
        for (const QString& line : fonts.split('\n').filter("LiberationSans"))
            QVERIFY2(Words(line).contains("yes"), qPrintable(fonts)); // emb
        QCOMPARE(ws::ProposedFileName(false, QDate(2026, 12, 31)), QStringLiteral("Arbeitsblatt-Enigma-2026-12-31.pdf"));
        QCOMPARE(ws::ProposedFileName(true, QDate(2026, 12, 31)), QStringLiteral("Arbeitsblatt-RSA-2026-12-31.pdf"));
    }

    // The sheet is laid out in points on A4: the window's zoom changes
    // nothing of it.
    void sameAtEveryZoom()
    {
        auto form = ShownMainWindow();
        TypeOnKeyboard(form.get(), QStringLiteral("HALLOWELT"));
        const Pdf at100 = Read(form->ArbeitsblattEnigma(true));
        tk::SetZoom(200);
        auto restore = qScopeGuard([] { tk::SetZoom(100); });
        QCOMPARE(tk::ZoomPercent(), 200);
        const Pdf at200 = Read(form->ArbeitsblattEnigma(true));
        QCOMPARE(at200.text, at100.text);
        QCOMPARE(at200.pages, at100.pages);
    }

    // What the print dialog's "print to file" does: the same sheet through
    // a QPrinter at a printer's resolution.
    void printedToFileAsSaved()
    {
        auto form = ShownMainWindow();
        TypeOnKeyboard(form.get(), QStringLiteral("HALLOWELT"));
        const ws::Worksheet sheet = form->ArbeitsblattEnigma(true);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            QCOMPARE(ws::WriteSheet(sheet, printer), 2);
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), Read(sheet).text);
    }

    // The dialog's choices: „mit Lösung“ first and chosen, the practice
    // choices on the Rivest page only, „Decodieren üben“ off for a public
    // key alone; Escape closes it and nothing is made.
    void dialogOffersTheChoices_data()
    {
        QTest::addColumn<bool>("rivest");
        QTest::addColumn<bool>("canDecode");
        QTest::newRow("rotor page") << false << false;
        QTest::newRow("Rivest page") << true << true;
        QTest::newRow("Rivest page, a public key alone") << true << false;
    }
    void dialogOffersTheChoices()
    {
        QFETCH(bool, rivest);
        QFETCH(bool, canDecode);
        RealDialogs real;
        auto form = ShownMainWindow();
        QStringList seen;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || d->objectName() != "DialogArbeitsblatt" || !d->isActiveWindow())
                return;
            poll.stop();
            seen << d->windowTitle();
            const auto radios = d->findChildren<QRadioButton*>();
            for (QRadioButton* r : radios)
                seen << QStringLiteral("%1 %2%3").arg(r->accessibleName(), r->isChecked() ? "*" : "",
                                                      r->isEnabled() ? "" : " off");
            const auto buttons = d->findChildren<QPushButton*>();
            for (QPushButton* b : buttons)
                seen << b->accessibleName();
            KeyIntoWindow(d, Qt::Key_Escape);
        });
        poll.start();
        bool made = false;
        const ws::DialogOutcome outcome = ws::ShowWorksheetDialog(form.get(), rivest, canDecode, [&](const ws::SheetChoice&) {
            made = true;
            return ws::Worksheet{};
        });
        QCOMPARE(outcome.kind, ws::DialogOutcome::Kind::Cancelled);
        QVERIFY(!made);
        QStringList expected = {"Arbeitsblatt", "mit Lösung *", "ohne Lösung "};
        if (rivest)
            expected << "Codieren üben *" << (canDecode ? "Decodieren üben " : "Decodieren üben  off");
        expected << QStringLiteral("Drucken …") << QStringLiteral("Als PDF speichern …") << "Abbrechen";
        QCOMPARE(seen, expected);
    }

    // A public key alone makes only the encryption exercise: t is unknown.
    void rsaSheetForAPublicKeyAlone()
    {
        EnteredKey key;
        key.Source = KeySource::PublicKeyOnly;
        key.s = 17;
        key.m = 3233;
        TRivest engine(key);
        const std::vector<EncodedBlock> blocks = engine.Encode("A").Blocks;
        ws::RsaSheetInput in{&engine, &blocks, true, true, QDate(2026, 12, 31)};
        const Pdf pdf = Read(ws::RsaSheet(in));
        QVERIFY(pdf.text.contains("Öffentlicher Schlüssel: s = 17, m = 3233"));
        QVERIFY(!pdf.text.contains("Geheimer Exponent"));
        QVERIFY(pdf.text.contains("c = n^s mod m"));
        QVERIFY(pdf.Page(1).contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+„A“\\s+65\\s+65\\s+2790\\s*\\n"))));
    }

    // The button of each page sits in the Tab order behind the page's other
    // buttons, is told by its name and key, and a failed save writes nothing.
    void buttonsAndKeys()
    {
        auto form = ShownMainWindow();
        auto* enigma = Find<tk::TSpeedButton>(form.get(), "SpeedButtonArbeitsblattEnigma");
        auto* rivest = Find<tk::TSpeedButton>(form.get(), "SpeedButtonArbeitsblattRivest");
        QCOMPARE(enigma->accessibleName(), QStringLiteral("Arbeitsblatt drucken oder als PDF speichern"));
        QVERIFY(enigma->toolTip().contains("Ctrl+P") || enigma->toolTip().contains("Strg+P"));
        QCOMPARE(form->SpeedButtonWeiter->nextInFocusChain(), enigma);
        QCOMPARE(enigma->nextInFocusChain(), form->EditKonstellation);
        QCOMPARE(form->SpeedButtonRechenweg->nextInFocusChain(), rivest);
        QCOMPARE(rivest->geometry(), QRect(tk::Scaled(152), tk::Scaled(2), tk::Scaled(23), tk::Scaled(22)));
        QCOMPARE(form->ActionArbeitsblattEnigma->shortcut(), QKeySequence(QKeySequence::Print));

        QTemporaryDir dir;
        const QString missing = dir.filePath("no/such/folder/blatt.pdf");
        QVERIFY(!ws::SavePdf(form->ArbeitsblattEnigma(true), missing).isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(WorksheetTest)
#include "WorksheetTest.moc"
