// What a worksheet costs from the person's click on "Als PDF speichern" to the
// file on disk: the sheet's content made from copies of the engines, laid out
// and written as PDF, with and without the solution, for a rotor message and
// an RSA message of 10^2 and 10^3 letters. Run headless (offscreen).
#include "Arbeitsblatt.h"
#include "Program.h"
#include "RandomSource.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <string>

namespace {

std::string Letters(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('A' + (i * 7 + i / 26) % 26);
    return s;
}

void BM_RotorSheet(benchmark::State& state)
{
    RandomState = RandomStartState;
    TRivest key; // drawn first, as at start, so the rotors are the program's
    Tenigma machine;
    // The coded text of the message typed from the start position.
    Tenigma typing = machine;
    typing.SetStartPosition("JKO");
    std::string coded;
    for (const char c : Letters(static_cast<int>(state.range(0)))) {
        if (!coded.empty())
            typing.StepRotors();
        coded += typing.EncodeLetter(c);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blatt.pdf"));
    for (auto _ : state) {
        ws::RotorSheetInput in{&machine, QStringLiteral("JKO"), QString::fromStdString(coded), state.range(1) != 0,
                               QDate(2026, 12, 31)};
        if (!ws::SavePdf(ws::RotorSheet(in), file).isEmpty())
            state.SkipWithError("the sheet was not saved");
    }
}
BENCHMARK(BM_RotorSheet)->Name("RotorSheet/make+pdf")->ArgNames({"letters", "solution"})
    ->Args({100, 0})->Args({100, 1})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

void BM_RsaSheet(benchmark::State& state)
{
    RandomState = RandomStartState;
    TRivest engine;
    const std::vector<EncodedBlock> blocks = engine.Encode(Letters(static_cast<int>(state.range(0)))).Blocks;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blatt.pdf"));
    for (auto _ : state) {
        ws::RsaSheetInput in{&engine, &blocks, true, state.range(1) != 0, QDate(2026, 12, 31)};
        if (!ws::SavePdf(ws::RsaSheet(in), file).isEmpty())
            state.SkipWithError("the sheet was not saved");
    }
}
BENCHMARK(BM_RsaSheet)->Name("RsaSheet/make+pdf")->ArgNames({"chars", "decode"})
    ->Args({100, 0})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitialiseApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
