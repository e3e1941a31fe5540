// The worked steps of a key and of one block, as a class checks them with a
// calculator: every row of the extended Euclidean table and of the
// square-and-multiply power, checked against the test's own arithmetic.
#include "ExpectRefusal.h"
#include "RandomSource.h"
#include "ReferenceMath.h"
#include "RivestInput.h"
#include "UnitRivest.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

__extension__ typedef __int128 i128;

std::string Row(const EuclidRow& r)
{
    // Built piece by piece: GCC 12 warns falsely about "(" + std::string.
    std::string out = "(";
    out += std::to_string(r.Remainder);
    out += ", ";
    out += std::to_string(r.FactorOfPhi);
    out += ", ";
    out += std::to_string(r.FactorOfX);
    out += "; ";
    out += r.HasQuotient ? std::to_string(r.Quotient) : std::string("-");
    out += ")";
    return out;
}

std::vector<std::string> Rows(const EuclidSteps& steps)
{
    std::vector<std::string> out;
    for (const EuclidRow& r : steps.Rows)
        out.push_back(Row(r));
    return out;
}

// Every row against the table's rules, worked in 128 bits: the first two
// rows are (phi, 1, 0) and (x, 0, 1); each row's quotient is its remainder
// divided by the next one's; each row after them is the row two above less
// the quotient times the row above; every row satisfies
// Remainder = FactorOfPhi * phi + FactorOfX * x; the last has remainder 1 and
// no quotient, and its factor of x is the inverse.
void ExpectTableHolds(const EuclidSteps& steps, std::int64_t phi, std::int64_t x)
{
    ASSERT_GE(steps.Rows.size(), 2u);
    EXPECT_EQ(steps.Phi, phi);
    EXPECT_EQ(steps.X, x);
    EXPECT_EQ(Row(steps.Rows[0]), Row(EuclidRow{static_cast<std::int32_t>(phi), 1, 0, true,
                                               static_cast<std::int32_t>(phi / x)}));
    EXPECT_EQ(steps.Rows[1].Remainder, x);
    EXPECT_EQ(steps.Rows[1].FactorOfPhi, 0);
    EXPECT_EQ(steps.Rows[1].FactorOfX, 1);
    for (std::size_t i = 0; i < steps.Rows.size(); ++i) {
        const EuclidRow& r = steps.Rows[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + Row(r));
        EXPECT_EQ(i128(r.Remainder), i128(r.FactorOfPhi) * phi + i128(r.FactorOfX) * x);
        const bool last = i + 1 == steps.Rows.size();
        EXPECT_EQ(r.HasQuotient, !last);
        if (!last) {
            ASSERT_GT(steps.Rows[i + 1].Remainder, 0);
            EXPECT_EQ(r.Quotient, r.Remainder / steps.Rows[i + 1].Remainder);
        }
        if (i >= 2) {
            const EuclidRow& a = steps.Rows[i - 2];
            const EuclidRow& d = steps.Rows[i - 1];
            EXPECT_EQ(i128(r.Remainder), i128(a.Remainder) - i128(a.Quotient) * d.Remainder);
            EXPECT_EQ(i128(r.FactorOfPhi), i128(a.FactorOfPhi) - i128(a.Quotient) * d.FactorOfPhi);
            EXPECT_EQ(i128(r.FactorOfX), i128(a.FactorOfX) - i128(a.Quotient) * d.FactorOfX);
        }
    }
    const EuclidRow& last = steps.Rows.back();
    EXPECT_EQ(last.Remainder, 1) << "gcd(phi, x) = 1";
    EXPECT_EQ(i128(steps.Inverse), last.FactorOfX < 0 ? i128(last.FactorOfX) + phi : i128(last.FactorOfX));
    EXPECT_GT(steps.Inverse, 0);
    EXPECT_LT(steps.Inverse, phi);
    EXPECT_EQ(ref::PowMod(std::uint64_t(steps.Inverse) * std::uint64_t(x), 1, std::uint64_t(phi)), 1u);
}

// Every power step follows from the one before: while the exponent is even
// b is squared and the exponent halved, then r is multiplied by b and one is
// taken off; each product is reduced modulo m. The rows are (bit length - 1)
// squares and one multiplication per 1-bit, and the last remainder is the
// test's own modular power.
void ExpectPowerStepsHold(const PowerSteps& steps, std::int64_t base, std::int64_t exponent, std::int64_t m)
{
    std::int64_t e = exponent > 0 ? exponent : 0, b = base, r = 1;
    std::size_t i = 0;
    for (; e > 0 && i < steps.Steps.size(); ++i) {
        const PowerStep& s = steps.Steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(s.Exponent, e);
        const bool square = e % 2 == 0;
        EXPECT_EQ(s.Kind, square ? PowerStepKind::Square : PowerStepKind::Multiply);
        EXPECT_EQ(s.Left, square ? b : r);
        EXPECT_EQ(s.Right, b);
        const i128 product = i128(s.Left) * s.Right;
        EXPECT_EQ(i128(s.Product), product);
        EXPECT_EQ(i128(s.Remainder), product % m);
        if (square) {
            b = static_cast<std::int64_t>(product % m);
            e /= 2;
        } else {
            r = static_cast<std::int64_t>(product % m);
            --e;
        }
    }
    EXPECT_EQ(e, 0) << "the steps stop where the exponent reaches 0";
    const std::size_t rows = exponent > 0 ? static_cast<std::size_t>(std::bit_width(std::uint64_t(exponent)) - 1 +
                                                                      std::popcount(std::uint64_t(exponent)))
                                          : 0;
    EXPECT_EQ(steps.Steps.size(), rows);
    const std::uint64_t expected = exponent > 0 ? ref::PowMod(std::uint64_t(base), std::uint64_t(exponent), std::uint64_t(m)) : 1;
    EXPECT_EQ(std::uint64_t(steps.Result), expected);
    if (!steps.Steps.empty()) {
        EXPECT_EQ(steps.Steps.back().Remainder, steps.Result);
    }
}

TEST(EuclidSteps, TheTextbookTable)
{
    // phi = 60 * 52 = 3120 and 17, worked by hand:
    // 3120 = 183 * 17 + 9, 17 = 1 * 9 + 8, 9 = 1 * 8 + 1, 8 = 8 * 1.
    const std::vector<std::string> expected = {"(3120, 1, 0; 183)", "(17, 0, 1; 1)", "(9, 1, -183; 1)",
                                               "(8, -1, 184; 8)", "(1, 2, -367; -)"};
    const EuclidSteps table = InverseSteps(3120, 17);
    EXPECT_EQ(Rows(table), expected);
    EXPECT_EQ(table.Inverse, 2753) << "-367 + 3120";

    // The textbook order: s = 17 entered, t computed from it.
    const TRivest key(CheckKey({"61", "53", "", "17", ""}).Key);
    const EuclidSteps fromS = key.KeySteps();
    EXPECT_FALSE(fromS.FromT);
    EXPECT_EQ(fromS.X, 17);
    EXPECT_EQ(fromS.Phi, 3120);
    EXPECT_EQ(Rows(fromS), expected);
    EXPECT_EQ(fromS.Inverse, key.t);
    EXPECT_EQ(key.t, 2753);
}

TEST(EuclidSteps, TheTableStartsFromTheGivenExponent)
{
    struct Case {
        const char* name;
        KeyTexts texts;
        bool fromT;
        std::int32_t x, inverse;
    } cases[] = {
        {"t given", {"61", "53", "2753", "", ""}, true, 2753, 17},
        {"s given", {"61", "53", "", "17", ""}, false, 17, 2753},
        {"both given: the table for t", {"61", "53", "2753", "17", ""}, true, 2753, 17},
        {"p = 2", {"2", "131", "3", "", ""}, true, 3, 87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRivest key(CheckKey(c.texts).Key);
        const EuclidSteps steps = key.KeySteps();
        EXPECT_EQ(steps.FromT, c.fromT);
        EXPECT_EQ(steps.Inverse, c.inverse);
        ExpectTableHolds(steps, std::int64_t(key.p - 1) * (key.q - 1), c.x);
    }
}

TEST(EuclidSteps, EveryRowHoldsForDrawnKeys)
{
    for (const std::uint32_t state : {0u, 1u, 7u, 99u, 12345u, 1479864943u, 2654435761u, 4294967295u}) {
        SCOPED_TRACE("key from state " + std::to_string(state));
        RandomState = state;
        const TRivest key;
        const std::uint32_t after = RandomState;
        const EuclidSteps steps = key.KeySteps();
        EXPECT_EQ(RandomState, after) << "the steps draw nothing";
        EXPECT_TRUE(steps.FromT);
        ExpectTableHolds(steps, std::int64_t(key.p - 1) * (key.q - 1), key.t);
        EXPECT_EQ(steps.Inverse, key.s) << "the table gives the engine's s";
    }
}

TEST(EuclidSteps, LargestEnteredKey)
{
    const TRivest key(CheckKey({"46327", "46351", "", "65537", ""}).Key);
    ExpectTableHolds(key.KeySteps(), 2147210100, 65537);
    EXPECT_TRUE(RefusedNaming([] { (void)InverseSteps(3120, 3120); }, "3120 modulo 3120"));
    EXPECT_TRUE(RefusedNaming([] { (void)InverseSteps(3120, 0); }, "0 modulo 3120"));
}

TEST(PowerSteps, TheTextbookBlock)
{
    // 65^17 mod 3233 by hand, right to left: 17 = 10001 in binary.
    const TRivest key(CheckKey({"61", "53", "", "17", ""}).Key);
    const PowerSteps steps = key.EncryptSteps(65);
    struct Expected {
        std::int32_t exponent;
        PowerStepKind kind;
        std::int64_t left, right, product;
        std::int32_t remainder;
    } rows[] = {
        {17, PowerStepKind::Multiply, 1, 65, 65, 65},
        {16, PowerStepKind::Square, 65, 65, 4225, 992},          // 4225 - 3233
        {8, PowerStepKind::Square, 992, 992, 984064, 1232},      // - 304 * 3233
        {4, PowerStepKind::Square, 1232, 1232, 1517824, 1547},   // - 469 * 3233
        {2, PowerStepKind::Square, 1547, 1547, 2393209, 789},    // - 740 * 3233
        {1, PowerStepKind::Multiply, 65, 789, 51285, 2790},      // - 15 * 3233
    };
    ASSERT_EQ(steps.Steps.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const PowerStep& s = steps.Steps[i];
        EXPECT_EQ(s.Exponent, rows[i].exponent);
        EXPECT_EQ(s.Kind, rows[i].kind);
        EXPECT_EQ(s.Left, rows[i].left);
        EXPECT_EQ(s.Right, rows[i].right);
        EXPECT_EQ(s.Product, rows[i].product);
        EXPECT_EQ(s.Remainder, rows[i].remainder);
    }
    EXPECT_EQ(steps.Result, 2790);
    // And back: 2753 = 101011000001 in binary, 11 squares and 5 multiplications.
    const PowerSteps back = key.DecryptSteps(2790);
    EXPECT_EQ(back.Steps.size(), 16u);
    EXPECT_EQ(back.Result, 65);
    ExpectPowerStepsHold(back, 2790, 2753, 3233);
}

TEST(PowerSteps, EveryRowFollowsFromTheOneBefore)
{
    RandomState = 0;
    const TRivest startUp;
    const TRivest largest(CheckKey({"46327", "46351", "2147210099", "", ""}).Key);
    struct Case {
        std::int64_t base, exponent, m;
    } cases[] = {
        {65, 17, 3233}, {2790, 2753, 3233}, {7, 0, 3233}, {7, -5, 3233}, {7, 1, 3233}, {3000, 2, 3233},
        {255255255, startUp.s, startUp.m}, {72, startUp.t, startUp.m},
        {2147302776, largest.t, largest.m}, {2147302776, largest.s, largest.m},
        {2, 2147483647, 2147483647}, {2147483646, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + "^" + std::to_string(c.exponent) + " mod " + std::to_string(c.m));
        const PowerSteps steps = startUp.PowerModSteps(static_cast<std::int32_t>(c.base),
                                                       static_cast<std::int32_t>(c.exponent),
                                                       static_cast<std::int32_t>(c.m));
        ExpectPowerStepsHold(steps, c.base, c.exponent, c.m);
        EXPECT_EQ(steps.Result, startUp.PowerMod(static_cast<std::int32_t>(c.base), static_cast<std::int32_t>(c.exponent),
                                                 static_cast<std::int32_t>(c.m)))
            << "the same arithmetic as PowerMod";
    }
    // The most rows an exponent below 2^31 can take: 30 squares, 31 multiplications.
    EXPECT_EQ(startUp.PowerModSteps(2, 2147483647, 2147483647).Steps.size(), 61u);
    EXPECT_EQ(startUp.PowerModSteps(65, 17, 3233).Steps.size(), 6u);
    EXPECT_EQ(startUp.PowerModSteps(65, 2753, 3233).Steps.size(), 16u);
    EXPECT_TRUE(RefusedNaming([&] { (void)startUp.PowerModSteps(2, 3, 0); }, "modulus of 0"));
}

// The steps of every block give the codes Encode wrote, and back the block
// numbers; they draw nothing.
TEST(PowerSteps, BlocksOfAnEncodingFromSeveralStates)
{
    for (const std::uint32_t state : {0u, 5u, 1479864943u}) {
        SCOPED_TRACE("key from state " + std::to_string(state));
        RandomState = state;
        TRivest key;
        const EncodeResult e = key.Encode("Er sagte: \"Gr\xFC\xDF" "e!\" \xFF\xFF\xFF");
        const std::uint32_t after = RandomState;
        for (const EncodedBlock& block : e.Blocks) {
            const std::int32_t number = StrToInt(block.Digits);
            const PowerSteps encrypt = key.EncryptSteps(number);
            ExpectPowerStepsHold(encrypt, number, key.s, key.m);
            EXPECT_EQ(encrypt.Result, block.Code);
            const PowerSteps decrypt = key.DecryptSteps(block.Code);
            ExpectPowerStepsHold(decrypt, block.Code, key.t, key.m);
            EXPECT_EQ(decrypt.Result, number);
        }
        EXPECT_EQ(RandomState, after);
    }
}

} // namespace
