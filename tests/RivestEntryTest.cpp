// A key of the class's own numbers, someone else's public key, the block
// length a small m allows, and a code received from someone else: the checks
// as the key dialog and the decrypt button rely on them, without a window.
// Expected values are worked by hand or by ReferenceMath.h, never by the
// engine.
#include "ExpectRefusal.h"
#include "RandomSource.h"
#include "ReferenceMath.h"
#include "RivestInput.h"
#include "UnitRivest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Joins the decimal character codes with nothing between them, so "Az" gives "65122" and an empty
// text gives an empty string. This is the test's own version of the digits the engine is expected
// to build for a block.
std::string CodesOf(const std::string& text)
{
    std::string digits;
    // The loop variable must be unsigned: where char is signed, the byte 0xFF would otherwise be
    // written as -1 instead of 255.
    for (unsigned char c : text)
        digits += std::to_string(c);
    return digits;
}

// Gives the short field letter used in failure messages and in Describe, where a bare enumerator
// number would say little.
const char* FieldName(KeyField f)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when KeyField grows.
    switch (f) {
    case KeyField::None: return "none";
    case KeyField::P: return "p";
    case KeyField::Q: return "q";
    case KeyField::T: return "t";
    case KeyField::S: return "s";
    case KeyField::M: return "m";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

// Encodes text with key from the given state of the random source and checks
// the cut and every code against the draws and the reference power: blocks
// of 1 .. k characters, one draw each.
void ExpectEncodesAndDecodes(TRivest& key, const std::string& text, std::uint32_t state, std::int32_t k)
{
    // The first pass replays the draws without the engine, to work out the expected codes. The
    // same state is set again before Encode, so both passes see the same random numbers. The text
    // must not be empty: the body runs at least once, and std::stoull throws on an empty digit
    // string.
    RandomState = state;
    std::string expected;
    std::size_t pos = 0;
    do {
        // RandomBelow(k) gives 0 .. k - 1, so adding 1 gives a length of 1 .. k. With k = 1 the
        // length is always 1, but the draw is still taken and moves the state.
        const std::size_t length = RandomBelow(static_cast<std::uint32_t>(k)) + 1;
        // substr stops at the end of the text, so the last block may be shorter than the length
        // drawn for it.
        const std::string block = text.substr(pos, length);
        // The digits are read as one number, raised to s modulo m and followed by a blank. Three
        // characters give at most nine digits, which fits easily into 64 bits.
        expected += std::to_string(ref::PowMod(std::stoull(CodesOf(block)), key.s, key.m)) + " ";
        pos += length;
    } while (pos < text.size());
    // Kept so that Encode can be checked for the number of its draws as well as for its codes: one
    // draw too many or too few would shift every random number taken later in the program.
    const std::uint32_t after = RandomState;
    RandomState = state;
    const EncodeResult e = key.Encode(text);
    EXPECT_EQ(RandomState, after) << "one draw of 1.." << k << " per block";
    EXPECT_EQ(e.CodeString, expected);
    for (const EncodedBlock& b : e.Blocks) {
        EXPECT_GE(b.Characters.size(), 1u);
        EXPECT_LE(b.Characters.size(), static_cast<std::size_t>(k));
        // A power modulo m can only give back numbers below m, so a block number of m or more
        // could not be recovered by decoding.
        EXPECT_LT(std::stoull(b.Digits), static_cast<unsigned long long>(key.m)) << "a block number below m";
    }
    // A public key alone has no t, and its Decode is expected to refuse, so the round trip is
    // checked only for keys that can decode.
    if (key.CanDecode()) {
        EXPECT_EQ(key.Decode(e.CodeString).DecodedText, text);
    }
}

// ---------------------------------------------------------------- accepted keys

struct KeyCase {
    const char* name;
    // The fields as typed, in the order p, q, t, s, m. An empty or blank text means that the field
    // was left free.
    KeyTexts texts;
    KeySource source;
    // The numbers expected in the finished key, including the exponent that was computed and not
    // typed. For a public key alone p, q and t are expected to be 0.
    std::int32_t p, q, t, s, m;
    std::int32_t blockLength;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Carries the parameter only. The cases share no fixture state, and the random source is set
// inside the test.
class AcceptedKey : public testing::TestWithParam<KeyCase> {};

// Takes each row the whole way: typed texts through CheckKey, the checked numbers into a TRivest,
// and that key through an encoding and, where it can decode, back again.
TEST_P(AcceptedKey, MakesTheKeyWithoutDrawing)
{
    const KeyCase& c = GetParam();
    // A known state makes an unwanted draw visible. One step of the generator cannot leave a state
    // x as it was, because 134775812 * x + 1 is odd and so is never 0 modulo 2^32.
    RandomState = 4711;
    const KeyCheck check = CheckKey(c.texts);
    // An ASSERT, because the rest of the test would build a key from numbers that were refused.
    ASSERT_TRUE(check.Ok()) << "refused as fault " << static_cast<int>(check.Fault.Kind) << " in field "
                            << FieldName(check.Fault.Field);
    EXPECT_EQ(check.Key.Source, c.source);
    TRivest key(check.Key);
    EXPECT_EQ(RandomState, 4711u) << "an entered key draws no random number";
    EXPECT_EQ(key.Source, c.source);
    // Comparing the five numbers as one vector shows all of them in a failure message, not only
    // the first that differs.
    EXPECT_EQ((std::vector<int>{key.P, key.Q, key.T, key.S, key.M}), (std::vector<int>{c.p, c.q, c.t, c.s, c.m}));
    EXPECT_EQ((std::vector<int>{key.p, key.q, key.t, key.s, key.m}), (std::vector<int>{c.p, c.q, c.t, c.s, c.m}));
    EXPECT_EQ(key.MaxBlockLength, c.blockLength);
    EXPECT_EQ(key.CanDecode(), c.source != KeySource::PublicKeyOnly);
    if (key.CanDecode()) {
        // The expected exponents, checked once more by the test's own arithmetic.
        const std::uint64_t phi = std::uint64_t(c.p - 1) * std::uint64_t(c.q - 1);
        // Both checks use only the figures of the table, so they also catch a mistyped row before
        // the engine is blamed for it.
        EXPECT_EQ(std::uint64_t(c.p) * std::uint64_t(c.q), std::uint64_t(c.m));
        // With exponent 1, PowMod is simply s*t modulo phi. Both factors are below 2^31, so their
        // product stays below 2^62 and fits into 64 bits.
        EXPECT_EQ(ref::PowMod(std::uint64_t(c.s) * std::uint64_t(c.t), 1, phi), 1u);
    }
    // The three 0xFF bytes can form the largest block number, 255255255, when a block takes all of
    // them. The literal is split before "e" because a hexadecimal escape takes every hex digit
    // that follows, and "\xDFe" would be read as one character.
    ExpectEncodesAndDecodes(key, "Hallo Welt! \xFF\xFF\xFF Gr\xFC\xDF" "e", 99, c.blockLength);
}

// The generator at the end turns the row's name into the test's name, so names must be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Keys, AcceptedKey, testing::Values(
    // The textbook key: s = 17 given, t = 2753 computed (17 * 2753 = 46801 = 15 * 3120 + 1).
    KeyCase{"TextbookSGiven", {"61", "53", "", "17", ""}, KeySource::PublicGiven, 61, 53, 2753, 17, 3233, 1},
    KeyCase{"TextbookTGiven", {"61", "53", "2753", "", ""}, KeySource::SecretGiven, 61, 53, 2753, 17, 3233, 1},
    KeyCase{"TextbookBothGivenWithM", {"61", "53", "2753", "17", "3233"}, KeySource::BothGiven, 61, 53, 2753, 17, 3233, 1},
    KeyCase{"TextbookMGiven", {"61", "53", "", "17", "3233"}, KeySource::PublicGiven, 61, 53, 2753, 17, 3233, 1},
    KeyCase{"BlanksAndLeadingZeros", {" 061 ", "\t53", "  ", "0017\t", " 03233 "}, KeySource::PublicGiven,
            61, 53, 2753, 17, 3233, 1},
    // 2 is a prime: m = 262, phi = 130, 3 * 87 = 261 = 2 * 130 + 1.
    KeyCase{"PIsTwo", {"2", "131", "3", "", ""}, KeySource::SecretGiven, 2, 131, 3, 87, 262, 1},
    KeyCase{"QIsTwo", {"131", "2", "", "87", ""}, KeySource::PublicGiven, 131, 2, 3, 87, 262, 1},
    // m = 259 = 7 * 37: one character per block (255 < 259 <= 255255).
    KeyCase{"OneCharacterBlocks", {"7", "37", "5", "", ""}, KeySource::SecretGiven, 7, 37, 5, 173, 259, 1},
    // m = 255257 = 47 * 5431, phi = 249780: two characters (255255 < m).
    KeyCase{"TwoCharacterBlocks", {"47", "5431", "", "7", ""}, KeySource::PublicGiven, 47, 5431, 35683, 7, 255257, 2},
    // m = 255293459 = 15923 * 16033: three characters (255255255 < m).
    KeyCase{"ThreeCharacterBlocks", {"15923", "16033", "", "65537", ""}, KeySource::PublicGiven,
            15923, 16033, 140591105, 65537, 255293459, 3},
    // The largest m of two primes below 2^31, t = phi - 1 its own inverse:
    // every product the key makes comes near 2^62.
    KeyCase{"LargestModulus", {"46327", "46351", "2147210099", "", ""}, KeySource::SecretGiven,
            46327, 46351, 2147210099, 2147210099, 2147302777, 3},
    KeyCase{"LargestModulusSGiven", {"46327", "46351", "", "65537", "2147302777"}, KeySource::PublicGiven,
            46327, 46351, 1458000773, 65537, 2147302777, 3},
    // Someone else's public key: s and m alone.
    KeyCase{"PublicKeyAlone", {"", "", "", "17", "3233"}, KeySource::PublicKeyOnly, 0, 0, 0, 17, 3233, 1},
    KeyCase{"PublicKeySmallestModulus", {"", "", "", "255", "256"}, KeySource::PublicKeyOnly, 0, 0, 0, 255, 256, 1},
    KeyCase{"PublicKeyLargestModulus", {"", "", "", "2", "2147483647"}, KeySource::PublicKeyOnly,
            0, 0, 0, 2, 2147483647, 3}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The state of the random source need not be set here: m = 3233 allows blocks of one character
// only, so "A" is one block whatever number is drawn.
TEST(EnteredKey, TextbookLetterAIs2790AndBack)
{
    TRivest key(CheckKey({"61", "53", "", "17", ""}).Key);
    const EncodeResult e = key.Encode("A");
    // 65^17 mod 3233, worked by hand in the rows of PowerStepsOfTheTextbookBlock.
    EXPECT_EQ(e.CodeString, "2790 ");
    EXPECT_EQ(e.FirstDigits, "65");
    const DecodeResult d = key.Decode("2790 ");
    EXPECT_EQ(d.FirstNumber, "65");
    EXPECT_EQ(d.DecodedText, "A");
}

// Draws a key twice from the same state, the second time with work on entered keys in between. If
// any of that work drew a number, the second drawn key would start from another state and come out
// different.
TEST(EnteredKey, DrawsAfterItAreTheDrawsWithoutIt)
{
    // 0 is the fixed start state, 1479864943 is the state after the start-up key and rotors have
    // been drawn, and 99 is simply another starting point.
    for (const std::uint32_t state : {0u, 1479864943u, 99u}) {
        RandomState = state;
        const TRivest without;
        const std::uint32_t afterWithout = RandomState;

        // Back to the state the first key was drawn from. Everything from here to the next drawn
        // key must leave it alone.
        RandomState = state;
        TRivest entered(CheckKey({"61", "53", "", "17", ""}).Key);
        TRivest alone(CheckKey({"", "", "", "17", "3233"}).Key);
        // Everything the entered key offers but Encode draws nothing either.
        (void)entered.Decode("2790 1 ");
        (void)entered.KeySteps();
        (void)entered.EncryptSteps(65);
        (void)entered.DecryptSteps(2790);
        (void)ReadReceivedCode("2790, 1", entered.m);
        (void)CheckKey({"561", "53", "", "17", ""});
        // Draws from the state the entered keys left behind, so its five numbers match those of
        // the first key only if nothing was drawn in between.
        const TRivest with;
        EXPECT_EQ(RandomState, afterWithout);
        EXPECT_EQ((std::vector<int>{with.P, with.Q, with.T, with.S, with.M}),
                  (std::vector<int>{without.P, without.Q, without.T, without.S, without.M}));
        EXPECT_EQ(with.MaxBlockLength, 3);
        EXPECT_EQ(with.Source, KeySource::Drawn);
    }
}

// Encrypting needs only s and m, so the public key alone must give the same code as the owner's
// key. Whatever needs t or the primes must be refused.
TEST(EnteredKey, PublicKeyAloneEncryptsButCannotDecrypt)
{
    TRivest alone(CheckKey({"", "", "", "17", "3233"}).Key);
    TRivest owner(CheckKey({"61", "53", "", "17", ""}).Key);
    // Both keys encode from the same state, so a difference between the code strings can only come
    // from the keys and not from the draws.
    RandomState = 5;
    const EncodeResult e = alone.Encode("Hallo");
    RandomState = 5;
    EXPECT_EQ(owner.Encode("Hallo").CodeString, e.CodeString) << "the owner's key encrypts alike";
    EXPECT_EQ(owner.Decode(e.CodeString).DecodedText, "Hallo");
    EXPECT_FALSE(alone.CanDecode());
    EXPECT_TRUE(RefusedNaming([&] { (void)alone.Decode(e.CodeString); }, "public key alone"));
    EXPECT_TRUE(RefusedNaming([&] { (void)alone.DecryptSteps(2790); }, "public key alone"));
    EXPECT_TRUE(RefusedNaming([&] { (void)alone.KeySteps(); }, "public key alone"));
}

// Hands the constructor numbers that CheckKey never saw. It must refuse them itself, since a
// caller can fill an EnteredKey by hand.
TEST(EnteredKey, NumbersThatMakeNoKeyAreRefusedByTheConstructor)
{
    // Each row breaks one rule. 61 * 53 is 3233 and not 3000, 4 shares the divisor 4 with phi =
    // 3120, and 119 * 2753 leaves 7 modulo 3120. The numbers of the last row do fit together; it
    // is refused for its source kind alone.
    struct Case {
        const char* name;
        EnteredKey key;
        const char* named;
    } cases[] = {
        {"m not p*q", {KeySource::SecretGiven, 61, 53, 2753, 0, 3000}, "m is not p*q"},
        {"t not coprime", {KeySource::SecretGiven, 61, 53, 4, 0, 3233}, "not coprime"},
        {"s and t apart", {KeySource::BothGiven, 61, 53, 2753, 119, 3233}, "s*t is not 1"},
        {"m too small", {KeySource::PublicKeyOnly, 0, 0, 0, 3, 33}, "m below 256"},
        {"public s too large", {KeySource::PublicKeyOnly, 0, 0, 0, 3233, 3233}, "s outside"},
        {"drawn", {KeySource::Drawn, 61, 53, 2753, 17, 3233}, "not an entered key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RefusedNaming([&] { TRivest k(c.key); }, c.named));
    }
}

// A length k is allowed when the largest block number of k characters, 255 written k times, is
// below m. The rows sit on both sides of each step: 255 and 256, 255255 and 255256, 255255255 and
// 255255256. Four characters would need m above 255255255255, far beyond 31 bits.
TEST(BlockLength, FollowsM)
{
    struct Case {
        std::int32_t m, k;
    } cases[] = {
        {255, 0},       {256, 1},       {259, 1},       {255255, 1},     {255256, 2},       {255257, 2},
        {255255255, 2}, {255255256, 3}, {255293459, 3}, {256000000, 3},  {2147483647, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockLengthFor(c.m), c.k) << "m = " << c.m;
}

// Two primes above the floor of 16000 have a product above 256000000, which is already more than
// 255255255. That is why drawn keys always have room for three characters.
TEST(BlockLength, DrawnKeysKeepThreeCharacters)
{
    for (std::uint32_t state : {0u, 1u, 12345u, 1479864943u, 4000000000u}) {
        RandomState = state;
        const TRivest key;
        EXPECT_EQ(key.MaxBlockLength, 3);
        EXPECT_EQ(key.PrimeFloor, 16000);
        EXPECT_EQ(key.Source, KeySource::Drawn);
    }
}

// ---------------------------------------------------------------- faults

struct FaultCase {
    const char* name;
    KeyTexts texts;
    // The whole report expected, not just its kind: the test compares the field at fault and every
    // number that goes with it.
    KeyFault expected;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Starts an expected fault. Members not set here or by the helpers below keep their default
// values, so a case also fails when CheckKey fills in a number that does not belong to the fault.
KeyFault F(KeyFaultKind kind, KeyField field)
{
    KeyFault f;
    f.Kind = kind;
    f.Field = field;
    return f;
}

// The text is expected without the blanks around it and, for a number that is too large, without
// its leading zeros. The limit is given only for numbers that are too large, where it is
// 2147483647, the largest 32-bit signed value.
KeyFault WithText(KeyFault f, std::string text, std::uint64_t limit = 0)
{
    f.Text = std::move(text);
    f.Limit = limit;
    return f;
}

// For a composite number the factor times the cofactor gives the number again, as in 561 = 3 *
// 187. For 0 and 1, which have no prime factor, both are expected to be 0.
KeyFault NotPrime(KeyField field, std::uint64_t n, std::uint64_t factor, std::uint64_t cofactor)
{
    KeyFault f = F(KeyFaultKind::NotPrime, field);
    f.Number = n;
    f.Factor = factor;
    f.Cofactor = cofactor;
    return f;
}

KeyFault Numbered(KeyFaultKind kind, KeyField field, std::uint64_t n)
{
    KeyFault f = F(kind, field);
    f.Number = n;
    return f;
}

// The product itself is reported and has to stay below the limit 2^31. 46349 * 46351 = 2148322499
// lies just above it, although each prime alone is a valid entry.
KeyFault TooLarge(std::uint64_t product)
{
    KeyFault f = Numbered(KeyFaultKind::ModulusTooLarge, KeyField::Q, product);
    f.Limit = 2147483648u;
    return f;
}

// Carries both figures that disagree: the m that was typed and the product of the typed primes,
// for example 3000 and 3233.
KeyFault NotProduct(std::uint64_t m, std::uint64_t product)
{
    KeyFault f = Numbered(KeyFaultKind::ModulusNotProduct, KeyField::M, m);
    f.Product = product;
    return f;
}

// The upper end depends on the kind of key: phi - 1 when the primes are known (3119 for 61 and
// 53), m - 1 for a public key alone (3232). The lower end is 2, since an exponent of 1 would leave
// every block unchanged.
KeyFault Range(KeyField field, std::uint64_t n, std::uint64_t high)
{
    KeyFault f = Numbered(KeyFaultKind::ExponentOutOfRange, field, n);
    f.Low = 2;
    f.High = high;
    return f;
}

// The divisor is the greatest common divisor of the exponent and phi, not just any shared factor:
// 78 and 3120 = 40 * 78 are expected to report 78.
KeyFault Coprime(KeyField field, std::uint64_t n, std::uint64_t phi, std::uint64_t divisor)
{
    KeyFault f = Numbered(KeyFaultKind::NotCoprime, field, n);
    f.Phi = phi;
    f.Divisor = divisor;
    return f;
}

// The remainder is s*t modulo phi, which would be 1 for a matching pair. The fault is reported at
// t, although s may equally be the wrong one.
KeyFault Apart(std::uint64_t phi, std::uint64_t remainder)
{
    KeyFault f = F(KeyFaultKind::ExponentsDoNotFit, KeyField::T);
    f.Phi = phi;
    f.Remainder = remainder;
    return f;
}

// Writes the listed members into one line, so that two faults can be compared as strings and a
// failure shows both in full. A member added to KeyFault is compared only once it is also added
// here.
std::string Describe(const KeyFault& f)
{
    return "kind " + std::to_string(static_cast<int>(f.Kind)) + " field " + FieldName(f.Field) + " text '" + f.Text +
           "' number " + std::to_string(f.Number) + " factor " + std::to_string(f.Factor) + " cofactor " +
           std::to_string(f.Cofactor) + " limit " + std::to_string(f.Limit) + " product " + std::to_string(f.Product) +
           " low " + std::to_string(f.Low) + " high " + std::to_string(f.High) + " phi " + std::to_string(f.Phi) +
           " divisor " + std::to_string(f.Divisor) + " remainder " + std::to_string(f.Remainder);
}

class RefusedKey : public testing::TestWithParam<FaultCase> {};

TEST_P(RefusedKey, ReportsTheFirstFaultWithItsNumbers)
{
    const FaultCase& c = GetParam();
    // Any state will do, because the check is only expected to leave it unchanged.
    const std::uint32_t state = RandomState;
    const KeyCheck check = CheckKey(c.texts);
    EXPECT_FALSE(check.Ok());
    EXPECT_EQ(Describe(check.Fault), Describe(c.expected));
    EXPECT_EQ(RandomState, state) << "a check draws no random number";
}

using K = KeyFaultKind;
using Fd = KeyField;

// The rows named "...Before..." have two faults each and fix which one is reported. A text that is
// not a number comes before a wrong combination of fields, then a number too large, a number not
// prime, equal primes and the size of m. The whole entry passes one stage before the next begins:
// in TooLargeBeforeNotPrime, s is reported although p = 561 comes first in the form.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedKey, testing::Values(
    // Not a number: the first such field, its text without the blanks around.
    FaultCase{"LetterInP", {" 6l ", "53", "", "17", ""}, WithText(F(K::NotANumber, Fd::P), "6l")},
    FaultCase{"SignInQ", {"61", "+53", "", "17", ""}, WithText(F(K::NotANumber, Fd::Q), "+53")},
    FaultCase{"MinusInT", {"61", "53", "-7", "", ""}, WithText(F(K::NotANumber, Fd::T), "-7")},
    FaultCase{"PointInS", {"61", "53", "", "17.0", ""}, WithText(F(K::NotANumber, Fd::S), "17.0")},
    FaultCase{"GroupingInM", {"61", "53", "", "17", "3.233"}, WithText(F(K::NotANumber, Fd::M), "3.233")},
    FaultCase{"BlankInside", {"6 1", "53", "", "17", ""}, WithText(F(K::NotANumber, Fd::P), "6 1")},
    FaultCase{"FullWidthDigits", {"\xEF\xBC\x96\xEF\xBC\x91", "53", "", "17", ""},
              WithText(F(K::NotANumber, Fd::P), "\xEF\xBC\x96\xEF\xBC\x91")},
    FaultCase{"NotANumberBeforeCombination", {"", "", "x", "", ""}, WithText(F(K::NotANumber, Fd::T), "x")},
    FaultCase{"FirstOfTwoNotANumbers", {"61", "q", "", "17", "m"}, WithText(F(K::NotANumber, Fd::Q), "q")},
    // Which fields are filled.
    FaultCase{"NothingFilled", {"", "", "", "", ""}, F(K::NothingFilled, Fd::P)},
    FaultCase{"OnlyBlanks", {"  ", "\t", " ", "", " "}, F(K::NothingFilled, Fd::P)},
    FaultCase{"SAlone", {"", "", "", "17", ""}, F(K::PublicKeyIncomplete, Fd::M)},
    FaultCase{"MAlone", {"", "", "", "", "3233"}, F(K::PublicKeyIncomplete, Fd::S)},
    FaultCase{"PAlone", {"61", "", "", "", ""}, F(K::NoKeyCombination, Fd::Q)},
    FaultCase{"PAndQAlone", {"61", "53", "", "", ""}, F(K::NoKeyCombination, Fd::T)},
    FaultCase{"PQAndM", {"61", "53", "", "", "3233"}, F(K::NoKeyCombination, Fd::T)},
    FaultCase{"TAlone", {"", "", "2753", "", ""}, F(K::NoKeyCombination, Fd::P)},
    FaultCase{"TSAndM", {"", "", "2753", "17", "3233"}, F(K::NoKeyCombination, Fd::P)},
    FaultCase{"PublicKeyWithP", {"61", "", "", "17", "3233"}, F(K::NoKeyCombination, Fd::Q)},
    FaultCase{"QAndT", {"", "53", "2753", "", ""}, F(K::NoKeyCombination, Fd::P)},
    FaultCase{"CombinationBeforeTooLarge", {"99999999999", "", "", "", ""}, F(K::NoKeyCombination, Fd::Q)},
    // A number beyond the 32-bit range of every key value.
    FaultCase{"PTooLargeForAKey", {"2147483648", "53", "", "17", ""},
              WithText(F(K::NumberTooLarge, Fd::P), "2147483648", 2147483647)},
    FaultCase{"MTooLargeForAKeyLongDigits", {"", "", "", "17", " 000123456789012345678901234567890"},
              WithText(F(K::NumberTooLarge, Fd::M), "123456789012345678901234567890", 2147483647)},
    FaultCase{"TooLargeBeforeNotPrime", {"561", "53", "", "99999999999", ""},
              WithText(F(K::NumberTooLarge, Fd::S), "99999999999", 2147483647)},
    // Not prime, with the smallest factor; 0, 1 and even numbers before IsPrime.
    FaultCase{"PNotPrime", {"561", "53", "", "17", ""}, NotPrime(Fd::P, 561, 3, 187)},
    FaultCase{"QNotPrime", {"61", "561", "", "17", ""}, NotPrime(Fd::Q, 561, 3, 187)},
    FaultCase{"PZero", {"0", "53", "", "17", ""}, NotPrime(Fd::P, 0, 0, 0)},
    FaultCase{"POne", {"001", "53", "", "17", ""}, NotPrime(Fd::P, 1, 0, 0)},
    FaultCase{"PFour", {"4", "53", "", "17", ""}, NotPrime(Fd::P, 4, 2, 2)},
    FaultCase{"PEvenLarge", {"2147483646", "53", "", "17", ""}, NotPrime(Fd::P, 2147483646, 2, 1073741823)},
    FaultCase{"PSquareOfAPrime", {"2147117569", "53", "", "17", ""}, NotPrime(Fd::P, 2147117569, 46337, 46337)},
    FaultCase{"PNine", {"9", "53", "", "17", ""}, NotPrime(Fd::P, 9, 3, 3)},
    FaultCase{"NotPrimeBeforeEqual", {"561", "561", "", "17", ""}, NotPrime(Fd::P, 561, 3, 187)},
    // p = q.
    FaultCase{"PEqualsQ", {"61", "061", "", "17", ""}, Numbered(K::PrimesEqual, Fd::Q, 61)},
    FaultCase{"EqualBeforeModulus", {"2", "2", "", "3", ""}, Numbered(K::PrimesEqual, Fd::Q, 2)},
    // m too small, too large, not p*q.
    FaultCase{"ProductTooSmall", {"3", "11", "3", "", ""}, Numbered(K::ModulusTooSmall, Fd::Q, 33)},
    FaultCase{"ProductJustTooSmall", {"11", "23", "3", "", ""}, Numbered(K::ModulusTooSmall, Fd::Q, 253)},
    FaultCase{"TooSmallBeforeNotProduct", {"3", "11", "3", "", "3000"}, Numbered(K::ModulusTooSmall, Fd::Q, 33)},
    FaultCase{"PublicModulusTooSmall", {"", "", "", "3", "33"}, Numbered(K::ModulusTooSmall, Fd::M, 33)},
    FaultCase{"PublicModulus255", {"", "", "", "3", "255"}, Numbered(K::ModulusTooSmall, Fd::M, 255)},
    FaultCase{"ProductTooLarge", {"46349", "46351", "", "17", ""}, TooLarge(2148322499)},
    FaultCase{"ProductOf32BitPrimesTooLarge", {"2147483647", "2147483629", "", "17", ""},
              TooLarge(2147483647ull * 2147483629ull)},
    FaultCase{"ProductTooLargeAgainstM", {"2", "1073741827", "3", "", "2147483647"}, TooLarge(2147483654)},
    FaultCase{"MNotProduct", {"61", "53", "", "17", "3000"}, NotProduct(3000, 3233)},
    // t or s out of range: 2 .. phi - 1, or 2 .. m - 1 for a public key alone.
    FaultCase{"TIsPhi", {"61", "53", "3120", "", ""}, Range(Fd::T, 3120, 3119)},
    FaultCase{"TOne", {"61", "53", "1", "", ""}, Range(Fd::T, 1, 3119)},
    FaultCase{"TZero", {"61", "53", "0", "17", ""}, Range(Fd::T, 0, 3119)},
    FaultCase{"SOutOfRangeWithTFitting", {"61", "53", "2753", "3121", ""}, Range(Fd::S, 3121, 3119)},
    FaultCase{"PublicSIsM", {"", "", "", "3233", "3233"}, Range(Fd::S, 3233, 3232)},
    FaultCase{"PublicSOne", {"", "", "", "1", "3233"}, Range(Fd::S, 1, 3232)},
    FaultCase{"RangeBeforeCoprime", {"61", "53", "4", "3120", ""}, Range(Fd::S, 3120, 3119)},
    // Not coprime, with the common divisor.
    FaultCase{"TNotCoprime", {"61", "53", "4", "", ""}, Coprime(Fd::T, 4, 3120, 4)},
    FaultCase{"TTwo", {"2", "131", "2", "", ""}, Coprime(Fd::T, 2, 130, 2)},
    FaultCase{"SNotCoprime", {"61", "53", "", "6", ""}, Coprime(Fd::S, 6, 3120, 6)},
    FaultCase{"SNotCoprimeWithTFitting", {"61", "53", "2753", "78", ""}, Coprime(Fd::S, 78, 3120, 78)},
    // s and t both given and not belonging together: 119 = 7 * 17, so
    // 119 * 2753 = 7 * 46801 = 7 (mod 3120).
    FaultCase{"TAndSApart", {"61", "53", "2753", "119", "3233"}, Apart(3120, 7)}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(KeyCheck, SmallestFactor)
{
    // 0 and 1 have no prime factor and give 0, while a prime gives itself. The last two rows lie
    // at the top of the 32-bit range, where a search comparing d * d with x must not wrap: 65536 *
    // 65536 is already 2^32.
    struct Case {
        std::uint32_t x, factor;
    } cases[] = {
        {0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 2}, {9, 3}, {561, 3}, {3233, 53}, {16129, 127},
        {2147483647, 2147483647}, {2147117569, 46337}, {4294967295u, 3}, {4294967291u, 4294967291u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SmallestFactor(c.x), c.factor) << c.x;
        // And against full trial division.
        if (c.x >= 2) {
            // A number of 2 or more is prime exactly when its smallest factor is the number
            // itself.
            EXPECT_EQ(ref::IsPrime(c.x), c.factor == c.x) << c.x;
            EXPECT_EQ(c.x % c.factor, 0u) << c.x;
        }
    }
    for (std::uint32_t x = 2; x < 3000; ++x) {
        const std::uint32_t f = SmallestFactor(x);
        ASSERT_EQ(x % f, 0u) << x;
        ASSERT_TRUE(ref::IsPrime(f)) << x;
        // Dividing x is not enough, since the factor must also be the smallest. For 15 the value 5
        // would pass the two checks above and fail here at d = 3.
        for (std::uint32_t d = 2; d < f; ++d)
            ASSERT_NE(x % d, 0u) << x;
    }
}

// Every odd candidate from 3 up is judged prime exactly when trial division
// finds no divisor, and every accepted pair makes a key whose round trip works.
TEST(KeyCheck, EverySmallPrimePairMakesAWorkingKey)
{
    std::vector<std::uint32_t> primes;
    for (std::uint32_t x = 2; x < 200; ++x)
        if (ref::IsPrime(x))
            primes.push_back(x);
    int keys = 0;
    for (std::uint32_t p : primes) {
        // The inner loop runs over all the primes again, so p = q and both orders of each pair are
        // covered as well.
        for (std::uint32_t q : primes) {
            const KeyTexts texts{std::to_string(p), std::to_string(q), "", "", ""};
            const std::uint64_t phi = std::uint64_t(p - 1) * (q - 1);
            // t stays below phi, so it is never out of range, and the bound of 40 keeps the number
            // of keys manageable. For the smallest pairs phi is 1 or 2 and the loop does not run
            // at all.
            for (std::uint64_t t = 2; t < phi && t < 40; ++t) {
                KeyTexts withT = texts;
                withT.t = std::to_string(t);
                const KeyCheck c = CheckKey(withT);
                // The test's own rule for an acceptable entry. For p = 11 and q = 29, m is 319 and
                // phi is 280: t = 3 is accepted, and s = 187 fits it because 561 = 2 * 280 + 1. t
                // = 5 is refused because it divides 280.
                const bool expected = p != q && p * q >= 256 && ref::Gcd(t, phi) == 1;
                ASSERT_EQ(c.Ok(), expected) << p << " " << q << " " << t;
                if (!expected)
                    continue;
                TRivest key(c.Key);
                ASSERT_EQ(ref::PowMod(std::uint64_t(key.s) * t, 1, phi), 1u);
                ASSERT_GT(key.s, 0);
                ASSERT_LT(std::uint64_t(key.s), phi);
                // Contains 0xFF, the largest character code, which must come back even when m is
                // only just above 255.
                const std::string text = "Az\xFF~0";
                // A state of its own for each pair, 11029 for 11 and 29, so a failure can be
                // repeated from the primes in its message.
                RandomState = p * 1000 + q;
                ASSERT_EQ(key.Decode(key.Encode(text).CodeString).DecodedText, text) << p << " " << q << " " << t;
                ++keys;
            }
        }
    }
    // Guards the test itself: if the loops stopped accepting pairs, the checks on working keys
    // would pass without having run.
    EXPECT_GT(keys, 1000);
}

// ---------------------------------------------------------------- a received code

struct CodeCase {
    const char* name;
    std::string text;
    CodeFaultKind fault;
    std::size_t group;      // the bad group, or how many groups there are
    // Holds two different things depending on the fault, and the test reads it accordingly. In a
    // row for an empty code it stays empty.
    std::string groupText;  // the bad group as it stands, or the code string handed to Decode
    std::string number;     // OutOfRange: the value
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReceivedCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ReceivedCode, IsReadLenientlyAndCheckedStrictly)
{
    const CodeCase& c = GetParam();
    // All rows are read against m = 3233, so a group is valid from 1 to 3232.
    const CodeReading r = ReadReceivedCode(c.text, 3233);
    EXPECT_EQ(r.Fault, c.fault);
    if (c.fault == CodeFaultKind::None) {
        EXPECT_EQ(r.CodeString, c.groupText);
        EXPECT_EQ(r.Groups, c.group);
    } else {
        EXPECT_EQ(r.CodeString, "") << "nothing to decode after a fault";
    }
    // An empty code has no group to point at, so these details are checked only for the two faults
    // that name one.
    if (c.fault == CodeFaultKind::NotANumber || c.fault == CodeFaultKind::OutOfRange) {
        EXPECT_EQ(r.Group, c.group);
        EXPECT_EQ(r.Text, c.groupText);
        EXPECT_EQ(r.Number, c.number);
        // The largest allowed value, m - 1, is reported only when a group is out of range.
        EXPECT_EQ(r.Largest, c.fault == CodeFaultKind::OutOfRange ? 3232 : 0);
    }
}

using C = CodeFaultKind;

// An accepted code is expected in one fixed form, each number without leading zeros and followed
// by one blank, whatever separators came in. In a refused one the text keeps the group as typed
// and the number drops the leading zeros: "0003233" is reported with 3233, and "000" with 0.
// Reading stops at the first bad group, and numbers are kept as strings because they may exceed 64
// bits.
INSTANTIATE_TEST_SUITE_P(Codes, ReceivedCode, testing::Values(
    CodeCase{"WithTrailingBlank", "2790 ", C::None, 1, "2790 ", ""},
    CodeCase{"WithoutTrailingBlank", "2790", C::None, 1, "2790 ", ""},
    CodeCase{"Commas", "2790,1,3232", C::None, 3, "2790 1 3232 ", ""},
    CodeCase{"CommaAndBlank", "2790, 1, 3232,", C::None, 3, "2790 1 3232 ", ""},
    CodeCase{"LineBreaksAndTabs", "\r\n2790\n\n1\t\t3232\r\n", C::None, 3, "2790 1 3232 ", ""},
    CodeCase{"RunsOfSeparators", " ,\t, 2790 ,, \n 1 ", C::None, 2, "2790 1 ", ""},
    CodeCase{"LeadingZeros", "0002790 007", C::None, 2, "2790 7 ", ""},
    CodeCase{"EmptyText", "", C::Empty, 0, "", ""},
    CodeCase{"OnlySeparators", " ,\n\t, ", C::Empty, 0, "", ""},
    CodeCase{"LetterGroup", "2790 abc 1", C::NotANumber, 2, "abc", ""},
    CodeCase{"SignedGroup", "-5 2790", C::NotANumber, 1, "-5", ""},
    CodeCase{"PlusGroup", "2790 +5", C::NotANumber, 2, "+5", ""},
    CodeCase{"SemicolonIsNoSeparator", "2790;1", C::NotANumber, 1, "2790;1", ""},
    CodeCase{"PointInGroup", "1 2 3.5", C::NotANumber, 3, "3.5", ""},
    CodeCase{"Utf8GroupWhole", "1 \xC3\xA4\xC3\xB6 2", C::NotANumber, 2, "\xC3\xA4\xC3\xB6", ""},
    CodeCase{"FirstBadGroupOnly", "1 x 99999", C::NotANumber, 2, "x", ""},
    CodeCase{"AboveRange", "1 2 9999", C::OutOfRange, 3, "9999", "9999"},
    CodeCase{"IsM", "3233", C::OutOfRange, 1, "3233", "3233"},
    CodeCase{"LargestIsMMinusOne", "3232", C::None, 1, "3232 ", ""},
    CodeCase{"Zero", "1, 0", C::OutOfRange, 2, "0", "0"},
    CodeCase{"Zeros", "000", C::OutOfRange, 1, "000", "0"},
    CodeCase{"AboveRangeWithLeadingZeros", "0003233", C::OutOfRange, 1, "0003233", "3233"},
    CodeCase{"BeyondSixtyFourBits", "123456789012345678901234567890", C::OutOfRange, 1,
             "123456789012345678901234567890", "123456789012345678901234567890"},
    CodeCase{"RangeBeforeLaterLetter", "5000 x", C::OutOfRange, 1, "5000", "5000"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// A code as a classmate might send it back: the page's code with other
// separators and without its trailing blank decodes whole.
TEST(ReceivedCodeDecoding, DecodesWholeWithAnySeparators)
{
    RandomState = 3;
    TRivest key;
    const std::string text = "Geheime Botschaft: Gr\xFC\xDF" "e!";
    const EncodeResult e = key.Encode(text);
    // Encode ends every code with a blank, so cutting one character removes just that blank and no
    // digit.
    std::string noTrailing = e.CodeString.substr(0, e.CodeString.size() - 1);
    std::string commas, lines;
    for (const char c : noTrailing) {
        commas += c == ' ' ? std::string(",") : std::string(1, c);
        lines += c == ' ' ? std::string("\r\n") : std::string(1, c);
    }
    // After reading, each variant must equal the string Encode made, including the trailing blank
    // that two of them lack at the end.
    for (const std::string& received : {e.CodeString, noTrailing, commas, lines, "\n" + lines + "\n\n"}) {
        const CodeReading r = ReadReceivedCode(received, key.m);
        ASSERT_TRUE(r.Ok()) << received;
        EXPECT_EQ(r.CodeString, e.CodeString) << "the page's own code comes back unchanged";
        EXPECT_EQ(r.Groups, e.Blocks.size());
        EXPECT_EQ(key.Decode(r.CodeString).DecodedText, text);
    }
    // The textbook code, and the range the textbook key's m sets.
    TRivest textbook(CheckKey({"61", "53", "", "17", ""}).Key);
    EXPECT_EQ(textbook.Decode(ReadReceivedCode("2790", textbook.m).CodeString).DecodedText, "A");
    EXPECT_EQ(ReadReceivedCode("3233", textbook.m).Fault, CodeFaultKind::OutOfRange);
    // The same number is out of range for the textbook key and valid here, because a drawn key's m
    // is far larger. The range has to come from the key in use.
    EXPECT_EQ(ReadReceivedCode("3233", key.m).Fault, CodeFaultKind::None);
    // With m = 1 the range 1 .. m - 1 is empty and no group could be valid, so the modulus itself
    // is refused instead of a fault being reported in the code.
    EXPECT_TRUE(RefusedNaming([] { (void)ReadReceivedCode("1", 1); }, "modulus of 1"));
}

} // namespace
