// Engine costs: start-up construction, one key press, and Rivest encoding plus
// decoding of long texts. Figures are kept in docs/performance.md.
#include "RandomSource.h"
#include "RivestInput.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Both engines as the main window makes them at start: the key first, then
// the rotor machine's 6000 draws.
void BM_StartUpEngines(benchmark::State& state)
{
    for (auto _ : state) {
        RandomState = RandomStartState;
        TRivest key;
        Tenigma machine;
        benchmark::DoNotOptimize(key.M);
        benchmark::DoNotOptimize(machine.Rotors);
    }
}
BENCHMARK(BM_StartUpEngines);

// One key press as the Enigma page makes it: a step and one letter, over a
// message of 10^4 keys.
void BM_KeyPress(benchmark::State& state)
{
    RandomState = RandomStartState;
    Tenigma machine;
    const std::int64_t keys = 10'000;
    for (auto _ : state) {
        machine.SetStartPosition("AAA");
        char letter = 'A';
        for (std::int64_t n = 0; n < keys; ++n) {
            if (n > 0)
                machine.StepRotors();
            letter = machine.EncodeLetter(static_cast<char>('A' + (letter - 'A' + 7) % 26));
        }
        benchmark::DoNotOptimize(letter);
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond);

// Encode then decode a text of N characters of codes 30..255.
void BM_EncodeDecode(benchmark::State& state)
{
    RandomState = RandomStartState;
    TRivest key;
    std::string text;
    for (std::int64_t n = 0; n < state.range(0); ++n)
        text += static_cast<char>(30 + (n * 37) % 226);
    for (auto _ : state) {
        const EncodeResult e = key.Encode(text);
        const DecodeResult d = key.Decode(e.CodeString);
        benchmark::DoNotOptimize(d.DecodedText.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeDecode)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One drawn key alone, as the key button makes it: three draws, two prime
// searches, the extended Euclidean algorithm.
void BM_DrawnKey(benchmark::State& state)
{
    RandomState = RandomStartState;
    for (auto _ : state) {
        TRivest key;
        benchmark::DoNotOptimize(key.S);
    }
}
BENCHMARK(BM_DrawnKey);

// One block raised to the power s, then to t, with a drawn key's 28-bit
// exponents: the arithmetic Encode and Decode repeat for every block.
void BM_PowerModBlock(benchmark::State& state)
{
    RandomState = RandomStartState;
    const TRivest key;
    std::int32_t number = 255255255;
    for (auto _ : state) {
        const std::int32_t code = key.PowerMod(number, key.s, key.m);
        number = key.PowerMod(code, key.t, key.m);
        benchmark::DoNotOptimize(number);
    }
}
BENCHMARK(BM_PowerModBlock);

// The worked steps of one block after a text of 10^5 characters was
// encrypted: its number raised to s and the code back to t, every step
// handed out (the goal is well under 1 ms). Each iteration takes the next
// block, so the figure covers exponents and numbers of every size.
void BM_BlockSteps(benchmark::State& state)
{
    RandomState = RandomStartState;
    TRivest key;
    std::string text;
    for (std::int64_t n = 0; n < 100'000; ++n)
        text += static_cast<char>(30 + (n * 37) % 226);
    const EncodeResult e = key.Encode(text);
    std::size_t block = 0;
    for (auto _ : state) {
        const EncodedBlock& b = e.Blocks[block];
        const PowerSteps encrypt = key.EncryptSteps(StrToInt(b.Digits));
        const PowerSteps decrypt = key.DecryptSteps(b.Code);
        benchmark::DoNotOptimize(encrypt.Steps.data());
        benchmark::DoNotOptimize(decrypt.Steps.data());
        block = (block + 1) % e.Blocks.size();
    }
}
BENCHMARK(BM_BlockSteps)->Unit(benchmark::kMicrosecond);

// The Euclidean table of a drawn key, as the worked steps show it.
void BM_KeySteps(benchmark::State& state)
{
    RandomState = RandomStartState;
    const TRivest key;
    for (auto _ : state) {
        const EuclidSteps steps = key.KeySteps();
        benchmark::DoNotOptimize(steps.Rows.data());
    }
}
BENCHMARK(BM_KeySteps)->Unit(benchmark::kMicrosecond);

// The dialog's check and the key it makes, for the textbook key and for the
// largest primes (whose trial divisions cost the most).
void BM_EnteredKey(benchmark::State& state)
{
    const KeyTexts texts = state.range(0) == 0 ? KeyTexts{"61", "53", "", "17", ""}
                                               : KeyTexts{"46327", "46351", "", "65537", ""};
    for (auto _ : state) {
        const KeyCheck check = CheckKey(texts);
        const TRivest key(check.Key);
        benchmark::DoNotOptimize(key.t);
    }
}
BENCHMARK(BM_EnteredKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A received code of 10^5 characters' blocks, with line breaks and commas,
// read and checked before it is decoded.
void BM_ReadReceivedCode(benchmark::State& state)
{
    RandomState = RandomStartState;
    TRivest key;
    std::string text;
    for (std::int64_t n = 0; n < 100'000; ++n)
        text += static_cast<char>(30 + (n * 37) % 226);
    std::string received = key.Encode(text).CodeString;
    for (std::size_t n = 0; n < received.size(); ++n)
        if (received[n] == ' ')
            received[n] = n % 3 == 0 ? '\n' : ',';
    for (auto _ : state) {
        const CodeReading r = ReadReceivedCode(received, key.m);
        benchmark::DoNotOptimize(r.CodeString.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(received.size()));
}
BENCHMARK(BM_ReadReceivedCode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
