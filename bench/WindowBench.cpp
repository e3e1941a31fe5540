// Costs of the main window as a person meets them, every one a mouse click on
// the real button of a shown window:
//   - one key of the Enigma page's keyboard, with 0, 10^3, 10^4 and 10^5
//     letters of the message already typed (both message fields then hold
//     that many), clicked on the screen or typed on the computer keyboard;
//   - Home and End in a message field of 10^5 letters;
//   - Ctrl+V on the Enigma page with 10^3 to 10^6 letters in the clipboard,
//     typed as a new message;
//   - one station of the signal path shown step by step ("Weiter");
//   - the Rivest page's encode and decode buttons, with a key made by its key
//     button and a message of 10^3, 10^4 and 10^5 characters;
//   - the window "Alle Blöcke" after encoding 10^5 characters (about 5·10^4
//     blocks): opened the first time, a page scrolled, all rows copied;
//   - the window "Rechenweg" after encoding and decoding 10^5 characters:
//     opened the first time, and the next block's steps shown by the arrow
//     key in its block field.
// Each is measured twice: the click alone (mouse press and release with the
// handler's work; the pressed button repaints itself at once, as Qt's buttons
// do), and the click followed by the window's repaint of everything it
// changed, which is when a person sees the result.
//
// Each click is timed on its own, and the window is put back between clicks
// outside the timing; a benchmark's Time is the mean of its clicks and the
// counter "median" (in seconds) their median. The CPU column also counts the
// putting back, so it is not a cost of the click. The window runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise. Figures are kept
// in docs/performance.md.
#include "AlleBloecke.h"
#include "Rechenweg.h"
#include "Main.h"
#include "Program.h"
#include "RandomSource.h"
#include "Toolkit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

// A modal dialog would stop the benchmark until someone closes it; every
// benchmark sets up the window so that none opens, and this makes sure.
struct RefuseDialogs : tk::DialogResponder {
    RefuseDialogs()
    {
        InputQuery = [](const QString& caption, const QString&, QString&) -> bool {
            qFatal("an input dialog opened: %s", qPrintable(caption));
        };
        MessageDlg = [](const QString& title, const QString& text) {
            qFatal("a message box opened: %s: %s", qPrintable(title), qPrintable(text));
        };
    }
};

// The program's main window, made in main() as the program makes it.
TFormMain* g_form = nullptr;

enum class Finish { Click, Repaint };

// Delivers what is pending, above all the window's repaint.
void Settle()
{
    QCoreApplication::processEvents();
}

// Times one click of the button; with Finish::Repaint the window also
// repaints what the click changed before the clock stops.
double TimedClick(QAbstractButton* button, Finish finish)
{
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    if (finish == Finish::Repaint)
        Settle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportMedian(benchmark::State& state, std::vector<double>& seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median"] = seconds[seconds.size() / 2];
}

// ---------------------------------------------------------------- Enigma page

struct TypedMessage {
    QString plain; // what the keyboard field shows
    QString coded; // what the lamp field shows
};

// The two fields after typing a message of `length` letters on the
// on-screen keyboard, from the start position of the window's first message.
// Typing 10^4 letters takes seconds, so each length is typed once, and only
// when a benchmark asks for it.
const TypedMessage& Typed(int length)
{
    static std::map<int, TypedMessage> typed;
    if (const auto it = typed.find(length); it != typed.end())
        return it->second;
    // Typing 10^5 letters one click at a time would take minutes; the
    // fields of such a message are ten times those of 10^4 letters, which
    // is all a key press sees of it.
    if (length > 10'000 && length % 10'000 == 0) {
        const TypedMessage& base = Typed(10'000);
        return typed[length] = {base.plain.repeated(length / 10'000), base.coded.repeated(length / 10'000)};
    }
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    QTest::mouseClick(g_form->SpeedButtonAusgangsKonstellation, Qt::LeftButton);
    for (int n = 0; n < length; ++n) {
        // A letter sequence without a short period: 7 is prime to 26.
        QTest::mouseClick(g_form->KeyboardButtons[static_cast<std::size_t>(n * 7 % 26)], Qt::LeftButton);
        // The window repaints between two keys, as it does for a person.
        Settle();
    }
    return typed[length] = {g_form->EditTastatur->text(), g_form->EditLampen->text()};
}

// Puts the window back to a message of `typed` letters: a new message at the
// same start position for none, otherwise the fields as typing left them.
void RestoreMessage(int typed)
{
    if (typed == 0) {
        QTest::mouseClick(g_form->SpeedButtonAusgangsKonstellation, Qt::LeftButton);
    } else {
        const TypedMessage& m = Typed(typed);
        // As typing leaves them: the caret after the last letter, in view,
        // and the text a string of its own with room to grow, as appending
        // letter by letter leaves it (a copy shared with the cache would be
        // copied whole at the next letter, which typing never does).
        const auto own = [](const QString& text) {
            QString s;
            s.reserve(text.size() * 2);
            s.append(text);
            return s;
        };
        g_form->EditTastatur->setText(own(m.plain));
        g_form->EditTastatur->setCursorPosition(typed);
        g_form->EditLampen->setText(own(m.coded));
        g_form->EditLampen->setCursorPosition(typed);
    }
    Settle();
}

// The first key of a message encodes without stepping the rotors; every later
// key also steps them and refreshes the rotor tables that moved.
template <Finish F>
void BM_KeyPress(benchmark::State& state)
{
    const int typed = static_cast<int>(state.range(0));
    if (typed > 0)
        Typed(typed);
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    std::vector<double> seconds;
    std::size_t key = 0;
    for (auto _ : state) {
        RestoreMessage(typed);
        const double s = TimedClick(g_form->KeyboardButtons[key], F);
        key = (key + 7) % 26;
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    if (g_form->EditTastatur->text().size() != typed + 1)
        state.SkipWithError("the key press did not add one letter");
    ReportMedian(state, seconds);
}
// The same key typed on the computer keyboard: the window's key filter, the
// key drawn pressed, and the same handler.
void BM_KeyTyped(benchmark::State& state)
{
    const int typed = static_cast<int>(state.range(0));
    if (typed > 0)
        Typed(typed);
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    g_form->activateWindow();
    if (!QTest::qWaitForWindowActive(g_form))
        state.SkipWithError("the main window is not active");
    std::vector<double> seconds;
    int key = 0;
    for (auto _ : state) {
        RestoreMessage(typed);
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(g_form, Qt::Key(Qt::Key_A + key));
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        key = (key + 7) % 26;
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    if (g_form->EditTastatur->text().size() != typed + 1)
        state.SkipWithError("the typed key did not add one letter");
    ReportMedian(state, seconds);
}

void KeyPressSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("typed")->Arg(0)->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_KeyPress<Finish::Click>)->Name("KeyPress/click")->Apply(KeyPressSizes);
BENCHMARK(BM_KeyPress<Finish::Repaint>)->Name("KeyPress/click+repaint")->Apply(KeyPressSizes);
BENCHMARK(BM_KeyTyped)->Name("KeyPress/typed+repaint")->Apply(KeyPressSizes);

// Ctrl+V on the rotor page with `letters` letters in the clipboard, in
// groups of five as a partner sends them (a million without the blanks,
// which would take the text over the million characters a paste takes),
// typed as a new message, with the
// window's repaint. The counter "paints" is how often the most painted of the
// controls the paste changes was painted in one paste: once, at the end.
void BM_Paste(benchmark::State& state)
{
    const int letters = static_cast<int>(state.range(0));
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    g_form->activateWindow();
    if (!QTest::qWaitForWindowActive(g_form))
        state.SkipWithError("the main window is not active");
    QString text;
    for (int n = 0; n < letters; ++n) {
        if (n > 0 && n % 5 == 0 && letters < 1'000'000)
            text += QLatin1Char(' ');
        text += QChar(char16_t(u'A' + n * 7 % 26));
    }
    QApplication::clipboard()->setText(text);
    struct PaintCounter : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints[o];
            return false;
        }
    } counter;
    QWidget* watched[] = {g_form->EditTastatur, g_form->EditLampen, g_form->DrawGridLampen,
                          g_form->StringGridWalze1->viewport(), g_form->ImageWalze1};
    for (QWidget* w : watched)
        w->installEventFilter(&counter);
    std::vector<double> seconds;
    int mostPaints = 0;
    for (auto _ : state) {
        QTest::mouseClick(g_form->SpeedButtonAusgangsKonstellation, Qt::LeftButton);
        Settle();
        counter.paints.clear();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(g_form, Qt::Key_V, Qt::ControlModifier);
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        for (const auto& [widget, paints] : counter.paints)
            mostPaints = std::max(mostPaints, paints);
    }
    for (QWidget* w : watched)
        w->removeEventFilter(&counter);
    if (g_form->EditLampen->text().size() != letters)
        state.SkipWithError("the paste did not type every letter");
    state.counters["paints"] = mostPaints;
    ReportMedian(state, seconds);
    QTest::mouseClick(g_form->SpeedButtonAusgangsKonstellation, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonAusgangsKonstellation, Qt::LeftButton);
    Settle();
}
BENCHMARK(BM_Paste)->Name("Paste/ctrl-v+repaint")->ArgName("letters")->Arg(1'000)->Arg(10'000)->Arg(100'000)
    ->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Home, then End, in a message field of `letters` letters, each with the
// field's repaint: the view jumps from one end of the text to the other.
void BM_HomeEnd(benchmark::State& state)
{
    const int letters = static_cast<int>(state.range(0));
    tk::TTextField* field = g_form->EditLampenKopie;
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    QString text;
    for (int n = 0; n < letters; ++n)
        text += QChar(char16_t(u'A' + n * 7 % 26));
    field->setText(text);
    field->setFocus();
    Settle();
    std::vector<double> seconds;
    bool home = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(field, home ? Qt::Key_Home : Qt::Key_End);
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        home = !home;
    }
    if (field->cursorPosition() != (home ? letters : 0))
        state.SkipWithError("Home or End did not move the caret");
    ReportMedian(state, seconds);
    field->clear();
}
BENCHMARK(BM_HomeEnd)->Name("HomeEnd/repaint")->ArgName("letters")->Arg(1'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One zoom step of all three windows, with 10^4 letters typed, the window
// repainted before the clock stops: 100 % to 125 % and back, and 175 % to
// 200 % and back (the larger step redraws more pixels).
void BM_ZoomStep(benchmark::State& state)
{
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    RestoreMessage(10'000);
    tk::SetZoom(from);
    Settle();
    std::vector<double> seconds;
    bool up = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tk::SetZoom(up ? to : from);
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        up = !up;
    }
    tk::SetZoom(100);
    Settle();
    if (g_form->EditTastatur->text().size() != 10'000)
        state.SkipWithError("the message was lost");
    ReportMedian(state, seconds);
}
BENCHMARK(BM_ZoomStep)->Name("ZoomStep/repaint")->ArgNames({"from", "to"})->Args({100, 125})->Args({175, 200})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// One station of the signal path shown step by step: a click on "Weiter"
// with the window's repaint of what it changed (the piece of the path, the
// marked cell of a rotor table, the line under the tables, at the last
// station the lamp and the coded message), with none or 10^4 letters typed.
// A key starts each letter outside the timing; stations 2 to 8 are timed,
// each on its own.
void BM_Station(benchmark::State& state)
{
    const int typed = static_cast<int>(state.range(0));
    RestoreMessage(typed);
    g_form->PageControl->setCurrentWidget(g_form->TabSheetEnigma);
    if (!g_form->ActionSchrittweise->isChecked())
        g_form->ActionSchrittweise->trigger();
    Settle();
    std::vector<double> seconds;
    std::size_t key = 0;
    for (auto _ : state) {
        if (!g_form->LetterUnderWay()) {
            QTest::mouseClick(g_form->KeyboardButtons[key], Qt::LeftButton);
            key = (key + 7) % 26;
            Settle();
        }
        const double s = TimedClick(g_form->SpeedButtonWeiter, Finish::Repaint);
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    g_form->ActionSchrittweise->trigger();
    Settle();
    if (g_form->ActionSchrittweise->isChecked() || g_form->LetterUnderWay())
        state.SkipWithError("the mode did not switch off, or a letter stayed under way");
    ReportMedian(state, seconds);
}
BENCHMARK(BM_Station)->Name("Station/click+repaint")->ArgName("typed")->Arg(0)->Arg(10'000)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- Rivest page

// A German text of letters, digits, blanks, punctuation and umlauts, all of
// them characters of Windows-1252 between codes 30 and 255.
QString Message(int length)
{
    static const QString sentence = QStringLiteral("Falsches Üben von Xylophonmusik quält jeden größeren Zwerg, 1234567890. ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += sentence;
    text.truncate(length);
    return text;
}

// The Rivest page with a key made by its button (always the same key) and a
// message of `length` characters in the message field.
void PrepareRivestPage(int length)
{
    g_form->PageControl->setCurrentWidget(g_form->TabSheetPgP);
    RandomState = RandomStartState;
    QTest::mouseClick(g_form->SpeedButtonSchluessel, Qt::LeftButton);
    g_form->EditNachricht->setText(Message(length));
    Settle();
}

template <Finish F>
void BM_Encode(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    PrepareRivestPage(length);
    g_form->EditCodiert->clear();
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        const double s = TimedClick(g_form->SpeedButtonCodieren, F);
        state.SetIterationTime(s);
        seconds.push_back(s);
        Settle();
    }
    if (g_form->EditCodiert->text().isEmpty())
        state.SkipWithError("nothing was encoded");
    state.counters["code_chars"] = static_cast<double>(g_form->EditCodiert->text().size());
    ReportMedian(state, seconds);
}

template <Finish F>
void BM_Decode(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    PrepareRivestPage(length);
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    g_form->EditDecodiert->clear();
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        const double s = TimedClick(g_form->SpeedButtonDecodieren, F);
        state.SetIterationTime(s);
        seconds.push_back(s);
        Settle();
    }
    if (g_form->EditDecodiert->text() != g_form->EditNachricht->text())
        state.SkipWithError("the decoded text differs from the message");
    ReportMedian(state, seconds);
}

void RivestSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("chars")->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Encode<Finish::Click>)->Name("Encode/click")->Apply(RivestSizes);
BENCHMARK(BM_Encode<Finish::Repaint>)->Name("Encode/click+repaint")->Apply(RivestSizes);
BENCHMARK(BM_Decode<Finish::Click>)->Name("Decode/click")->Apply(RivestSizes);
BENCHMARK(BM_Decode<Finish::Repaint>)->Name("Decode/click+repaint")->Apply(RivestSizes);

// ---------------------------------------------------------------- Alle Blöcke

// The Rivest page after encoding and decoding `length` characters, and the
// window "Alle Blöcke" shown with the focus in its table.
QTableView* ShownBlockTable(benchmark::State& state, int length)
{
    PrepareRivestPage(length);
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonDecodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonAlleBloecke, Qt::LeftButton);
    if (!AlleBloecke || !QTest::qWaitForWindowExposed(AlleBloecke)) {
        state.SkipWithError("the window did not open");
        return nullptr;
    }
    auto* table = AlleBloecke->findChild<QTableView*>(QStringLiteral("TableBloecke"));
    table->setFocus();
    Settle();
    return table;
}

// The first opening: the window made, its table given the rows, shown and
// painted. It is thrown away again between the clicks, outside the timing.
void BM_AllBlocksOpen(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    PrepareRivestPage(length);
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        delete AlleBloecke;
        Settle();
        const double s = TimedClick(g_form->SpeedButtonAlleBloecke, Finish::Repaint);
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    if (!AlleBloecke || !AlleBloecke->isVisible())
        state.SkipWithError("the window did not open");
    else
        state.counters["rows"] =
            AlleBloecke->findChild<QTableView*>(QStringLiteral("TableBloecke"))->model()->rowCount();
    ReportMedian(state, seconds);
    delete AlleBloecke;
    Settle();
}
BENCHMARK(BM_AllBlocksOpen)->Name("AllBlocks/open+repaint")->ArgName("chars")->Arg(1'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// Page Down in the table, with the repaint; back to the top outside the
// timing when the end is reached.
void BM_AllBlocksPageDown(benchmark::State& state)
{
    QTableView* table = ShownBlockTable(state, static_cast<int>(state.range(0)));
    if (!table)
        return;
    QScrollBar* bar = table->verticalScrollBar();
    std::vector<double> seconds;
    for (auto _ : state) {
        if (bar->value() == bar->maximum()) {
            QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
            Settle();
        }
        const int before = bar->value();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(table, Qt::Key_PageDown);
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        if (bar->value() <= before)
            state.SkipWithError("Page Down did not scroll");
    }
    ReportMedian(state, seconds);
    delete AlleBloecke;
    Settle();
}
BENCHMARK(BM_AllBlocksPageDown)->Name("AllBlocks/page-down+repaint")->ArgName("chars")->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

// Ctrl+C with no row selected: every row onto the clipboard.
void BM_AllBlocksCopy(benchmark::State& state)
{
    QTableView* table = ShownBlockTable(state, static_cast<int>(state.range(0)));
    if (!table)
        return;
    table->clearSelection();
    std::vector<double> seconds;
    for (auto _ : state) {
        QApplication::clipboard()->clear();
        Settle();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    const qsizetype lines = QApplication::clipboard()->text().count(QLatin1Char('\n'));
    if (lines != table->model()->rowCount() + 1)
        state.SkipWithError("not every row was copied");
    state.counters["rows"] = static_cast<double>(lines - 1);
    ReportMedian(state, seconds);
    delete AlleBloecke;
    Settle();
}
BENCHMARK(BM_AllBlocksCopy)->Name("AllBlocks/copy-all")->ArgName("chars")->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- Rechenweg

// The first opening after encoding and decoding `chars` characters: the
// window made, the key's table and the first block's two tables filled,
// shown and painted. Thrown away between the clicks, outside the timing.
void BM_RechenwegOpen(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    PrepareRivestPage(length);
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonDecodieren, Qt::LeftButton);
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        delete Rechenweg;
        Settle();
        const double s = TimedClick(g_form->SpeedButtonRechenweg, Finish::Repaint);
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    if (!Rechenweg || !Rechenweg->isVisible())
        state.SkipWithError("the window did not open");
    else
        state.counters["rows"] = Rechenweg->findChild<QTableView*>(QStringLiteral("TableDecodieren"))->model()->rowCount();
    ReportMedian(state, seconds);
    delete Rechenweg;
    Settle();
}
BENCHMARK(BM_RechenwegOpen)->Name("Rechenweg/open+repaint")->ArgName("chars")->Arg(1'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The arrow key in the block field: the next block's steps of encryption
// and decryption computed and set into their tables, alone and with the
// window's repaint. Back to the first block outside the timing at the end.
template <Finish F>
void BM_RechenwegNextBlock(benchmark::State& state)
{
    PrepareRivestPage(static_cast<int>(state.range(0)));
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonDecodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonRechenweg, Qt::LeftButton);
    if (!Rechenweg || !QTest::qWaitForWindowExposed(Rechenweg)) {
        state.SkipWithError("the window did not open");
        return;
    }
    QSpinBox* spin = Rechenweg->SpinBoxBlock;
    spin->setFocus();
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        if (spin->value() == spin->maximum()) {
            spin->setValue(1);
            Settle();
        }
        const int before = spin->value();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(spin, Qt::Key_Up);
        if (F == Finish::Repaint)
            Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        if (spin->value() != before + 1)
            state.SkipWithError("the arrow key did not go to the next block");
        Settle();
    }
    state.counters["blocks"] = spin->maximum();
    ReportMedian(state, seconds);
    delete Rechenweg;
    Settle();
}
// For comparison: the same two tables repainted with nothing changed, the
// floor under a block's steps with the repaint.
void BM_RechenwegRepaintOnly(benchmark::State& state)
{
    PrepareRivestPage(static_cast<int>(state.range(0)));
    QTest::mouseClick(g_form->SpeedButtonCodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonDecodieren, Qt::LeftButton);
    QTest::mouseClick(g_form->SpeedButtonRechenweg, Qt::LeftButton);
    if (!Rechenweg || !QTest::qWaitForWindowExposed(Rechenweg)) {
        state.SkipWithError("the window did not open");
        return;
    }
    Settle();
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Rechenweg->TableCodieren->viewport()->update();
        Rechenweg->TableDecodieren->viewport()->update();
        Settle();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    ReportMedian(state, seconds);
    delete Rechenweg;
    Settle();
}
BENCHMARK(BM_RechenwegRepaintOnly)->Name("Rechenweg/repaint-tables-only")->ArgName("chars")->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_RechenwegNextBlock<Finish::Click>)->Name("Rechenweg/next-block")->ArgName("chars")->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RechenwegNextBlock<Finish::Repaint>)->Name("Rechenweg/next-block+repaint")->ArgName("chars")
    ->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InitialiseApplication(app);
    RefuseDialogs refuse;
    tk::SetDialogResponder(&refuse);

    // The three windows as the program makes them at start.
    RandomState = RandomStartState;
    CreateForms();
    g_form = FormMain;
    g_form->show();
    if (!QTest::qWaitForWindowExposed(g_form))
        qFatal("the main window was not shown");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    tk::SetDialogResponder(nullptr);
    g_form = nullptr;
    DestroyForms();
    return 0;
}
