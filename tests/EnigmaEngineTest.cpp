#include "ExpectRefusal.h"
#include "RandomSource.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

std::array<std::uint8_t, 6> Rows(const Tenigma& e)
{
    return {e.EntryRow1, e.EntryRow2, e.EntryRow3, e.ReflectRow, e.ReturnRow2, e.ReturnRow1};
}

bool IsPermutation(const std::array<char, 26>& rotor)
{
    std::array<char, 26> sorted = rotor;
    std::sort(sorted.begin(), sorted.end());
    for (int n = 0; n < 26; ++n)
        if (sorted[n] != 'A' + n)
            return false;
    return true;
}

std::string PositionOf(const Tenigma& e)
{
    return {e.Rotors[0][0], e.Rotors[1][0], e.Rotors[2][0]};
}

// An engine whose rotors hold every letter in its own row.
Tenigma IdentityEngine()
{
    Tenigma e;
    for (auto& rotor : e.Rotors)
        for (int n = 0; n < 26; ++n)
            rotor[n] = static_cast<char>('A' + n);
    return e;
}

// The engine exactly as the program makes it at start: after the start-up
// key has taken its draws.
Tenigma StartUpEngine()
{
    RandomState = RandomStartState;
    TRivest startupKey;
    return Tenigma();
}

std::string Type(Tenigma& e, const std::string& text)
{
    std::string out;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (n > 0)
            e.StepRotors();
        out += e.EncodeLetter(text[n]);
    }
    return out;
}

} // namespace

TEST(EnigmaEngine, StartUpWiringMatchesTheModel)
{
    const Tenigma e = StartUpEngine();
    const std::array<std::string, 3> expected = {
        "JQDXENWRUTASMOLIZVKBGHYCPF", "KIYUZHXWTNEBFPCOLGQJMRDSAV", "OGRZDYCLIWBJUNMETAXFKQVHSP"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(e.Rotors[i].begin(), e.Rotors[i].end()), expected[i]) << "rotor " << i + 1;
    EXPECT_EQ(PositionOf(e), "JKO");
    EXPECT_EQ(e.StepCount, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(Rows(e), (std::array<std::uint8_t, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(EnigmaEngine, TypedMessagesMatchTheModel)
{
    // The second message is long enough for rotor 2 to move at letter 27.
    const std::pair<std::string, std::string> cases[] = {
        {"HALLOWELT", "PXSUMTZJQ"},
        {std::string(30, 'A'), "IXKWSFPISCVYQHJSCCYYTLIRDEWUBZ"},
    };
    for (const auto& [plain, coded] : cases) {
        Tenigma e = StartUpEngine();
        EXPECT_EQ(Type(e, plain), coded);
        e.SetStartPosition("JKO");
        EXPECT_EQ(Type(e, coded), plain) << "typing the coded text again decodes it";
    }
}

struct RowsCase {
    const char* name;
    int rotationsOfRotor1;
    char key;
    char out;
    std::array<std::uint8_t, 6> rows;
};

class IdentityRows : public testing::TestWithParam<RowsCase> {};

TEST_P(IdentityRows, DisplayRowsOfOneLetter)
{
    const RowsCase& c = GetParam();
    Tenigma e = IdentityEngine();
    for (int n = 0; n < c.rotationsOfRotor1; ++n)
        e.RotateRotor(1);
    EXPECT_EQ(e.EncodeLetter(c.key), c.out);
    EXPECT_EQ(Rows(e), c.rows);
    // Encoding again without a step repeats letter and rows.
    EXPECT_EQ(e.EncodeLetter(c.key), c.out);
    EXPECT_EQ(Rows(e), c.rows);
}

INSTANTIATE_TEST_SUITE_P(WorkedLetters, IdentityRows, testing::Values(
    RowsCase{"AtoZ", 0, 'A', 'Z', {1, 1, 1, 26, 26, 26}},
    RowsCase{"MtoN", 0, 'M', 'N', {13, 13, 13, 14, 14, 14}},
    RowsCase{"AtoXAfterOneTurn", 1, 'A', 'X', {1, 2, 2, 25, 25, 24}},
    RowsCase{"XtoAAfterOneTurn", 1, 'X', 'A', {24, 25, 25, 2, 2, 1}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST(EnigmaEngine, RotationMovesTheTableUp)
{
    Tenigma e = IdentityEngine();
    e.RotateRotor(1);
    EXPECT_EQ(e.Rotors[0][0], 'B');
    EXPECT_EQ(e.Rotors[0][24], 'Z');
    EXPECT_EQ(e.Rotors[0][25], 'A');
    EXPECT_EQ(e.Rotors[1][0], 'A') << "only the named rotor moves";
}

TEST(EnigmaEngine, EveryStateIsAnInvolutionWithoutFixedPoints)
{
    // 700 steps pass the first move of rotor 2 (step 26) many times.
    Tenigma e = StartUpEngine();
    for (int step = 0; step < 700; ++step) {
        for (char k = 'A'; k <= 'Z'; ++k) {
            const char out = e.EncodeLetter(k);
            ASSERT_TRUE(IsCapital(out));
            ASSERT_EQ(e.EntryRow1, k - 64);
            ASSERT_EQ(e.ReflectRow, 27 - e.EntryRow3);
            ASSERT_EQ(e.ReturnRow1, out - 64);
            ASSERT_NE(out, k) << "step " << step;
            ASSERT_EQ(e.EncodeLetter(out), k) << "step " << step << " key " << k;
        }
        e.StepRotors();
    }
}

TEST(EnigmaEngine, RotorThreeChangesNoLetterAndNoRow)
{
    Tenigma a = StartUpEngine();
    Tenigma b = a;
    std::reverse(b.Rotors[2].begin(), b.Rotors[2].end());
    b.RotateRotor(3);
    for (int step = 0; step < 60; ++step) {
        for (char k = 'A'; k <= 'Z'; ++k) {
            ASSERT_EQ(a.EncodeLetter(k), b.EncodeLetter(k));
            ASSERT_EQ(Rows(a), Rows(b));
        }
        a.StepRotors();
        b.StepRotors();
    }
}

TEST(EnigmaEngine, OdometerStepping)
{
    Tenigma e = StartUpEngine();
    const auto start = e.Rotors;
    e.RotateRotor(2); // counters, not positions, decide the carry
    e.SetStartPosition(PositionOf(e));
    const auto reset = e.Rotors;
    for (int call = 1; call <= 26 * 26 * 26; ++call) {
        const std::uint8_t kind = e.StepRotors();
        const std::uint8_t expected = call % 676 == 0 ? 2 : call % 26 == 0 ? 1 : 0;
        ASSERT_EQ(kind, expected) << "call " << call;
        for (const auto& rotor : e.Rotors)
            ASSERT_TRUE(IsPermutation(rotor));
        ASSERT_LE(*std::max_element(e.StepCount.begin(), e.StepCount.end()), 25);
    }
    EXPECT_EQ(e.Rotors, reset) << "after 26^3 steps every rotor is back";
    EXPECT_EQ(e.StepCount, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_NE(reset, start);
}

TEST(EnigmaEngine, StepKindsMoveTheRightRotors)
{
    Tenigma e = StartUpEngine();
    for (int call = 1; call <= 676; ++call) {
        const auto before = e.Rotors;
        const std::uint8_t kind = e.StepRotors();
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(e.Rotors[i] != before[i], i <= kind) << "call " << call << " rotor " << i + 1;
    }
}

TEST(EnigmaEngine, SetStartPosition)
{
    // With the current letters nothing moves but the counters reset.
    Tenigma e = StartUpEngine();
    const auto constructed = e.Rotors;
    for (int n = 0; n < 30; ++n)
        e.StepRotors();
    const auto stepped = e.Rotors;
    e.SetStartPosition(PositionOf(e));
    EXPECT_EQ(e.Rotors, stepped);
    EXPECT_EQ(e.StepCount, (std::array<std::uint8_t, 3>{0, 0, 0}));

    // The position shown after construction restores the constructed rotors.
    e.SetStartPosition("JKO");
    EXPECT_EQ(e.Rotors, constructed);

    // Any position gives the same tables whatever the rotors stood at before;
    // characters after the third are not used.
    for (const std::string pos : {"AAA", "ZZZ", "QWE", "MNOPQ"}) {
        Tenigma x = StartUpEngine();
        Tenigma y = StartUpEngine();
        for (int n = 0; n < 700; ++n)
            y.StepRotors();
        x.SetStartPosition(pos);
        y.SetStartPosition(pos);
        EXPECT_EQ(x.Rotors, y.Rotors) << pos;
        EXPECT_EQ(PositionOf(x), pos.substr(0, 3));
    }
}

// Each refusal names what it refused and leaves rotors and counters as they
// were; the machine is stepped first, so that a counter reset shows.
TEST(EnigmaEngine, InputOutsideTheAlphabetIsRefusedNamingItWithoutChange)
{
    struct Refusal {
        const char* name;
        std::function<void(Tenigma&)> action;
        std::string named;
    };
    const Refusal refusals[] = {
        {"small letter", [](Tenigma& e) { e.EncodeLetter('a'); }, "'a'"},
        {"at sign before A", [](Tenigma& e) { e.EncodeLetter('@'); }, "'@'"},
        {"bracket after Z", [](Tenigma& e) { e.EncodeLetter('['); }, "'['"},
        {"umlaut byte", [](Tenigma& e) { e.EncodeLetter('\xC4'); }, "'\xC4'"},
        // A C string ends at NUL, so the message cannot show the letter
        // itself; it still says what was wrong.
        {"NUL", [](Tenigma& e) { e.EncodeLetter('\0'); }, "not a capital letter"},
        {"small letter looked up on rotor 2", [](Tenigma& e) { e.RowNumberOf(2, 'q'); }, "'q'"},
        {"rotor 0", [](Tenigma& e) { e.RotateRotor(0); }, "range: 0"},
        {"rotor 4", [](Tenigma& e) { e.RotateRotor(4); }, "range: 4"},
        {"empty start position", [](Tenigma& e) { e.SetStartPosition(""); }, "\"\""},
        {"two capitals", [](Tenigma& e) { e.SetStartPosition("AB"); }, "\"AB\""},
        {"small letter between", [](Tenigma& e) { e.SetStartPosition("AbC"); }, "\"AbC\""},
        {"blank between", [](Tenigma& e) { e.SetStartPosition("A C"); }, "\"A C\""},
        {"digit last", [](Tenigma& e) { e.SetStartPosition("AB1"); }, "\"AB1\""},
        {"small letters then capitals", [](Tenigma& e) { e.SetStartPosition("abcDEF"); }, "\"abcDEF\""},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        Tenigma e = StartUpEngine();
        for (int n = 0; n < 30; ++n)
            e.StepRotors();
        const auto rotors = e.Rotors;
        const auto counts = e.StepCount;
        EXPECT_TRUE(RefusedNaming([&] { r.action(e); }, r.named));
        EXPECT_EQ(e.Rotors, rotors);
        EXPECT_EQ(e.StepCount, counts);
    }
    EXPECT_TRUE(IsStartPosition("ZZZ"));
    EXPECT_FALSE(IsStartPosition("ABCD"));
}
