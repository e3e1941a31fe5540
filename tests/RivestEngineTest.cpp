#include "ExpectRefusal.h"
#include "RandomSource.h"
#include "ReferenceMath.h"
#include "UnitRivest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string CodesOf(const std::string& text)
{
    std::string digits;
    for (unsigned char c : text)
        digits += std::to_string(c);
    return digits;
}

std::vector<std::string> Groups(const std::string& codeString)
{
    std::vector<std::string> out;
    std::string group;
    for (char c : codeString) {
        if (c == ' ') {
            out.push_back(group);
            group.clear();
        } else {
            group += c;
        }
    }
    EXPECT_TRUE(group.empty()) << "a code string ends with its blank";
    return out;
}

// A key made from a given state of the random source.
TRivest KeyFrom(std::uint32_t state)
{
    RandomState = state;
    return TRivest();
}

// The code string the engine must make for `text` when the next block-length
// draws come from `state`: computed from the draws and the reference power.
std::string ExpectedCodeString(const TRivest& key, const std::string& text, std::uint32_t state, int& draws)
{
    const std::uint32_t saved = RandomState;
    RandomState = state;
    std::string codes;
    draws = 0;
    std::size_t pos = 0;
    do {
        const std::size_t len = RandomBelow(3) + 1;
        ++draws;
        const std::string block = text.substr(pos, len);
        EXPECT_GE(block.size(), 1u);
        codes += std::to_string(ref::PowMod(std::stoull(CodesOf(block)), key.s, key.m)) + " ";
        pos += len;
    } while (pos < text.size());
    RandomState = saved;
    return codes;
}

std::string CodeOf(const TRivest& key, std::int64_t blockNumber)
{
    return std::to_string(ref::PowMod(static_cast<std::uint64_t>(blockNumber), key.s, key.m)) + " ";
}

} // namespace

TEST(RivestKey, StartUpKeyAndFirstKeyOfTheKeyButton)
{
    // Figures of the independent model: the key made at start from state 0,
    // and the first key made after the rotor machine's 6000 draws.
    const TRivest first = KeyFrom(0);
    EXPECT_EQ(first.MaxBlockLength, 3);
    EXPECT_EQ(first.PrimeFloor, 16000);
    EXPECT_EQ((std::vector<int>{first.P, first.Q, first.T, first.M, first.S}),
              (std::vector<int>{16001, 16519, 113782391, 264320519, 180464711}));
    const TRivest second = KeyFrom(1479864943u);
    EXPECT_EQ((std::vector<int>{second.P, second.Q, second.T, second.M, second.S}),
              (std::vector<int>{17099, 23813, 80999563, 407178487, 86082683}));
}

TEST(RivestKey, PropertiesOfManyKeys)
{
    RandomState = 12345;
    for (int n = 0; n < 300; ++n) {
        const std::uint32_t state = RandomState;
        const TRivest k;
        SCOPED_TRACE("key from state " + std::to_string(state));
        EXPECT_EQ((std::vector<int>{k.P, k.Q, k.T, k.M, k.S}), (std::vector<int>{k.p, k.q, k.t, k.m, k.s}));
        EXPECT_NE(k.p, k.q);
        for (std::int32_t prime : {k.p, k.q}) {
            EXPECT_TRUE(ref::IsPrime(prime)) << prime;
            EXPECT_GT(prime, k.PrimeFloor);
            EXPECT_LT(prime, 1 << 15);
        }
        const std::int64_t phi = std::int64_t{k.p - 1} * (k.q - 1);
        EXPECT_EQ(k.m, std::int64_t{k.p} * k.q);
        EXPECT_GT(k.m, 256'000'000);
        EXPECT_LT(k.m, 1 << 30);
        EXPECT_GE(k.t, 3);
        EXPECT_LT(k.t, phi);
        EXPECT_EQ(ref::Gcd(k.t, phi), 1u);
        EXPECT_GT(k.s, 0);
        EXPECT_LT(k.s, phi);
        EXPECT_EQ(std::int64_t{k.s} * k.t % phi, 1);
        // The same state makes the same key.
        const TRivest again = KeyFrom(state);
        EXPECT_EQ((std::vector<int>{again.P, again.Q, again.T, again.M, again.S}),
                  (std::vector<int>{k.P, k.Q, k.T, k.M, k.S}));
        RandomState = state * 2654435761u + 7u;
    }
}

TEST(RivestKey, RandomPrimeSearchesUpwardFromTheDrawnCandidate)
{
    // Floor 8: candidates 8..15. Even ones are raised by one first, a prime
    // candidate is taken as it is, otherwise the search climbs by two.
    const std::int32_t expected[8] = {11, 11, 11, 11, 13, 13, 17, 17};
    TRivest k = KeyFrom(0);
    bool seen[8] = {};
    for (std::uint32_t state = 1; state < 200; ++state) {
        RandomState = state;
        const std::uint32_t draw = RandomBelow(8);
        RandomState = state;
        EXPECT_EQ(k.RandomPrime(8), expected[draw]) << "candidate " << 8 + draw;
        seen[draw] = true;
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
}

TEST(RivestKey, IsPrimeAndGcd)
{
    for (std::int32_t x : {3, 5, 7, 11, 16001, 16519, 32749})
        EXPECT_TRUE(IsPrime(x)) << x;
    // Squares of odd primes stop at the divisor equal to their root.
    for (std::int32_t x : {9, 15, 25, 49, 121, 16129, 32761, 16001 * 3})
        EXPECT_FALSE(IsPrime(x)) << x;
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(17, 5), 1);
    EXPECT_EQ(Gcd(5, 17), 1);
    EXPECT_EQ(Gcd(264320519, 16001), 16001);
}

TEST(RivestKey, PowerMod)
{
    const TRivest k = KeyFrom(0);
    EXPECT_EQ(k.PowerMod(12345, 0, 97), 1);
    EXPECT_EQ(k.PowerMod(12345, -3, 97), 1);
    EXPECT_EQ(k.PowerMod(100, 1, 7), 2) << "exponent 1 gives base mod modulus";
    EXPECT_EQ(k.PowerMod(4, 13, 497), 445);
    EXPECT_EQ(k.PowerMod(255255255, k.s, k.m), static_cast<std::int64_t>(ref::PowMod(255255255, k.s, k.m)));
    EXPECT_EQ(k.PowerMod(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF), 0);
}

TEST(RivestEncode, OneCharacterIsOneBlockAndOneDraw)
{
    TRivest k = KeyFrom(0);
    const std::uint32_t before = RandomState;
    const EncodeResult r = k.Encode("H");
    RandomState = before;
    RandomBelow(3);
    EXPECT_EQ(RandomState, before * 134775813u + 1u);
    EXPECT_EQ(r.FirstBlock, "H");
    EXPECT_EQ(r.FirstDigits, "72");
    EXPECT_EQ(r.CodeString, CodeOf(k, 72));
    EXPECT_EQ(r.FirstCode, r.CodeString);
}

TEST(RivestEncode, BlocksCoverTheMessageInOrder)
{
    TRivest k = KeyFrom(99);
    const std::vector<std::string> messages = {"Hallo Welt!", "ab", "abc", "abcd", "    ", std::string(100, 'x') + "yz"};
    for (const std::string& message : messages) {
        const std::uint32_t state = RandomState;
        int draws = 0;
        const std::string expected = ExpectedCodeString(k, message, state, draws);
        const EncodeResult r = k.Encode(message);
        EXPECT_EQ(r.CodeString, expected) << message;
        EXPECT_EQ(static_cast<int>(Groups(r.CodeString).size()), draws) << "one draw per block";
        EXPECT_EQ(message.rfind(r.FirstBlock, 0), 0u);
        EXPECT_EQ(r.FirstDigits, CodesOf(r.FirstBlock));
        EXPECT_EQ(r.FirstCode, Groups(r.CodeString).front() + " ");
        EXPECT_GE(r.FirstBlock.size(), 1u);
        EXPECT_LE(r.FirstBlock.size(), 3u);
    }
}

// Encode must stop at the text's end whether the last block's drawn length
// ends exactly there or reaches one or two characters beyond: the blocks
// cover the text once, in order, one draw each, and decode back to it. Each
// case finds a state of the random source whose draws cut its text so.
struct LastBlockCase {
    const char* name;
    std::string text;
    std::size_t beyond; // how far the last block's drawn length reaches past the end
};

void PrintTo(const LastBlockCase& c, std::ostream* os)
{
    *os << c.name;
}

class LastBlock : public testing::TestWithParam<LastBlockCase> {};

TEST_P(LastBlock, StopsAtTheEndOfTheText)
{
    const LastBlockCase& c = GetParam();
    TRivest k = KeyFrom(0);
    // The cut a state gives: the blocks, and how far the last one was drawn
    // beyond the end.
    std::vector<std::string> blocks;
    std::size_t beyond = 0;
    std::uint32_t state = 0;
    do {
        RandomState = ++state;
        blocks.clear();
        std::size_t pos = 0;
        do {
            const std::size_t length = RandomBelow(3) + 1;
            blocks.push_back(c.text.substr(pos, length));
            pos += length;
        } while (pos < c.text.size());
        beyond = pos - c.text.size();
    } while (beyond != c.beyond && state < 100000);
    ASSERT_EQ(beyond, c.beyond) << "no state of the random source cuts the text so";
    const std::uint32_t after = RandomState;
    std::string expected;
    for (const std::string& block : blocks)
        expected += std::to_string(ref::PowMod(std::stoull(CodesOf(block)), k.s, k.m)) + " ";

    RandomState = state;
    EncodeResult r;
    ASSERT_NO_THROW(r = k.Encode(c.text));
    EXPECT_EQ(RandomState, after) << "one draw for each of the " << blocks.size() << " blocks, no more";
    EXPECT_EQ(r.CodeString, expected);
    EXPECT_EQ(Groups(r.CodeString).size(), blocks.size());
    EXPECT_EQ(r.FirstBlock, blocks.front());
    DecodeResult d;
    ASSERT_NO_THROW(d = k.Decode(r.CodeString));
    EXPECT_EQ(d.DecodedText, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cuts, LastBlock, testing::Values(
    LastBlockCase{"OneCharacterEndingTheBlock", "H", 0},
    LastBlockCase{"OneCharacterInABlockDrawnOneLonger", "H", 1},
    LastBlockCase{"OneCharacterInABlockDrawnTwoLonger", "H", 2},
    LastBlockCase{"FiveCharactersEndingTheLastBlock", "Hallo", 0},
    LastBlockCase{"FiveCharactersLastBlockDrawnOneLonger", "Hallo", 1},
    LastBlockCase{"FiveCharactersLastBlockDrawnTwoLonger", "Hallo", 2},
    LastBlockCase{"ThreeOfCode255EndingTheLastBlock", "\xFF\xFF\xFF", 0},
    LastBlockCase{"ThreeOfCode255LastBlockDrawnOneLonger", "\xFF\xFF\xFF", 1},
    LastBlockCase{"FourOfCode255LastBlockDrawnTwoLonger", "\xFF\xFF\xFF\xFF", 2},
    LastBlockCase{"SevenEndingInCode30EndingTheLastBlock", "Gr\xFC\xDF" "e\x1E\x1E", 0}),
    [](const testing::TestParamInfo<LastBlockCase>& info) { return std::string(info.param.name); });

TEST(RivestEncode, ThreeCharactersOfCode255GiveTheLargestBlock)
{
    TRivest k = KeyFrom(0);
    // Find a state whose block-length draw is 3.
    std::uint32_t state = 1;
    for (;; ++state) {
        RandomState = state;
        if (RandomBelow(3) == 2)
            break;
    }
    RandomState = state;
    const std::string text(3, '\xFF');
    const EncodeResult r = k.Encode(text);
    EXPECT_EQ(r.FirstDigits, "255255255");
    EXPECT_EQ(r.CodeString, CodeOf(k, 255255255));
    EXPECT_EQ(k.Decode(r.CodeString).DecodedText, text);
}

TEST(RivestDecode, RoundTripForEveryCodeFrom30To255)
{
    TRivest k = KeyFrom(7);
    std::string all;
    for (int c = 30; c <= 255; ++c)
        all += static_cast<char>(c);
    std::vector<std::string> texts = {all, "Grüße aus Köln, 5 € für ÄÖÜ ß", " ", "\x1E\x1F", "~"};
    std::uint32_t mix = 1;
    for (int n = 0; n < 200; ++n) {
        std::string text;
        for (int len = 1 + n % 17; len > 0; --len) {
            mix = mix * 1103515245u + 12345u;
            text += static_cast<char>(30 + (mix >> 16) % 226);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const EncodeResult e = k.Encode(text);
        const DecodeResult d = k.Decode(e.CodeString);
        ASSERT_EQ(d.DecodedText, text);
        EXPECT_EQ(d.FirstCode + " ", e.FirstCode);
        EXPECT_EQ(d.FirstNumber, e.FirstDigits);
        EXPECT_EQ(d.FirstText, e.FirstBlock);
    }
}

TEST(RivestDecode, DigitSplitAroundLowCodes)
{
    const TRivest k = KeyFrom(0);
    struct Case {
        std::int64_t blockNumber;
        std::string decoded;
    } cases[] = {
        {965, "\x60\x05"},   // codes 9, 65 read back as 96, 5
        {1365, "\x88\x05"},  // codes 13, 65 read back as 136, 5
        {659, "A\x09"},      // 9 as the last character survives
        {6513, "A\x0D"},     // 13 as the last character survives
        {9, "\x09"},
        {7265, "HA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(k.Decode(CodeOf(k, c.blockNumber)).DecodedText, c.decoded) << c.blockNumber;
}

TEST(RivestDecode, OnlyCompleteGroupsAreDecoded)
{
    const TRivest k = KeyFrom(0);
    const std::string code = CodeOf(k, 7265);
    const DecodeResult tail = k.Decode(code + "12345");
    EXPECT_EQ(tail.DecodedText, "HA");
    const DecodeResult none = k.Decode(code.substr(0, code.size() - 1));
    EXPECT_EQ(none.DecodedText, "");
    EXPECT_EQ(none.FirstCode, "");
    EXPECT_EQ(none.FirstNumber, "");
    EXPECT_EQ(none.FirstText, "");
}

TEST(RivestDecode, AnotherKeyGivesOtherCharactersWithoutError)
{
    TRivest a = KeyFrom(0);
    const EncodeResult e = a.Encode("Geheime Botschaft");
    const TRivest b = KeyFrom(1479864943u);
    std::string decoded;
    EXPECT_NO_THROW(decoded = b.Decode(e.CodeString).DecodedText);
    EXPECT_NE(decoded, "Geheime Botschaft");
}

// Every block as Encode cut it, and every group as Decode read it: what the
// window "Alle Blöcke" shows, recomputed here from the draws and the
// reference power.
TEST(RivestBlocks, EncodeHandsOutEveryBlockItCut)
{
    TRivest k = KeyFrom(99);
    const std::vector<std::string> messages = {"H", "Hallo Welt!", "\xFF\xFF\xFF\x1E", std::string(50, ' ')};
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        const std::uint32_t state = RandomState;
        const EncodeResult r = k.Encode(message);
        RandomState = state;
        std::size_t pos = 0;
        std::string codes;
        for (const EncodedBlock& block : r.Blocks) {
            const std::string expected = message.substr(pos, RandomBelow(3) + 1);
            EXPECT_EQ(block.Characters, expected);
            EXPECT_EQ(block.Digits, CodesOf(expected));
            EXPECT_EQ(block.Code, static_cast<std::int32_t>(ref::PowMod(std::stoull(block.Digits), k.s, k.m)));
            pos += expected.size();
            codes += std::to_string(block.Code) + " ";
        }
        EXPECT_EQ(pos, message.size()) << "the blocks cover the message";
        EXPECT_EQ(codes, r.CodeString);
        EXPECT_EQ(r.Blocks.front().Characters, r.FirstBlock);
    }
}

TEST(RivestBlocks, DecodeHandsOutEveryGroupItRead)
{
    TRivest k = KeyFrom(5);
    const EncodeResult e = k.Encode("Grüße, 1234!");
    const std::vector<std::string> groups = Groups(e.CodeString);
    for (const TRivest& key : {k, KeyFrom(1479864943u)}) {
        const DecodeResult d = key.Decode(e.CodeString);
        ASSERT_EQ(d.Groups.size(), groups.size());
        std::string text;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const DecodedGroup& g = d.Groups[i];
            EXPECT_EQ(g.Code, groups[i]);
            EXPECT_EQ(g.Number, std::to_string(ref::PowMod(std::stoull(groups[i]), key.t, key.m)));
            if (key.m == k.m) {
                EXPECT_EQ(g.Characters, e.Blocks[i].Characters);
            }
            text += g.Characters;
        }
        EXPECT_EQ(text, d.DecodedText);
    }
    // Low codes as the group reads them back: 9 and 65 become 96 and 5.
    const DecodeResult low = k.Decode(CodeOf(k, 965));
    ASSERT_EQ(low.Groups.size(), 1u);
    EXPECT_EQ(low.Groups[0].Number, "965");
    EXPECT_EQ(low.Groups[0].Characters, "\x60\x05");
}

TEST(RivestErrors, InputOutsideThePreconditionsIsRefusedNamingIt)
{
    TRivest k = KeyFrom(0);
    const TRivest key = k;
    struct Refusal {
        const char* name;
        std::function<void()> action;
        std::string named;
    };
    const Refusal refusals[] = {
        {"encode an empty message", [&] { k.Encode(""); }, "empty message"},
        {"decode a leading blank", [&] { k.Decode(" 123 "); }, "\"\""},
        {"decode two blanks", [&] { k.Decode("12  34 "); }, "\"\""},
        {"decode a letter", [&] { k.Decode("12a "); }, "\"12a\""},
        {"decode a group beyond 32 bits", [&] { k.Decode("99999999999 "); }, "\"99999999999\""},
        {"decode a plus sign", [&] { k.Decode("+5 "); }, "\"+5\""},
        {"decode a bad second group", [&] { k.Decode("7265 1x2 "); }, "\"1x2\""},
        {"read an empty number", [] { StrToInt(""); }, "\"\""},
        {"read a number one above the range", [] { StrToInt("2147483648"); }, "\"2147483648\""},
        {"read a number with a letter", [] { StrToInt("12x"); }, "\"12x\""},
        {"read a number with a blank", [] { StrToInt(" 12"); }, "\" 12\""},
        {"gcd with divisor 0", [] { Gcd(5, 0); }, "zero divisor"},
        {"power modulo 0", [&] { k.PowerMod(2, 3, 0); }, "modulus of 0"},
        {"power modulo -7", [&] { k.PowerMod(2, 3, -7); }, "modulus of -7"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(RefusedNaming(r.action, r.named));
        EXPECT_EQ((std::vector<int>{k.p, k.q, k.t, k.m, k.s}), (std::vector<int>{key.p, key.q, key.t, key.m, key.s}));
    }
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(IntToStr(-42), "-42");
}
