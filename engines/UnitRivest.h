#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The Rivest (RSA) scheme with small primes, as a class can follow it on
// paper. Constructing an engine makes a complete key from the program's
// random source: primes p and q above PrimeFloor, m = p*q, a secret exponent
// t coprime to (p-1)*(q-1) and the public exponent s with s*t = 1 modulo
// (p-1)*(q-1).
//
// A key can also be made from numbers a class chose (see RivestInput.h for
// the checks): any two different primes from 2 whose product m lies in
// 256 .. 2^31-1, with t computed from s, s from t, or both given; or s and m
// alone, someone else's public key, which encrypts but cannot decrypt. Such a
// key draws no random number.
//
// A text is cut into blocks of 1..MaxBlockLength characters (the length of
// every block is drawn anew). A block's number is the decimal codes of its
// characters (Windows-1252 bytes) written one after another, so "Hi" is
// 72105. Three codes of at most 255 give at most nine digits, at most
// 255255255 and so below every drawn m (above PrimeFloor^2 = 256*10^6): a
// drawn key takes blocks of up to 3 characters. An entered key takes the
// longest blocks whose numbers all stay below its m (BlockLengthFor), so that
// every block number survives raising to s and then to t.
// Decoding reads the digits back three at a time when they start with 1 or 2
// and two at a time otherwise, which is exact for every code from 30 to 255.
//
// Strings hold Windows-1252 bytes. Input the user interface never produces (an
// empty message, a malformed code string) throws std::invalid_argument.

// One block of an encoding, as Encode cut and computed it.
struct EncodedBlock {
    std::string Characters; // the block's characters; their bytes are their codes
    std::string Digits;     // the block number: the codes written one after another
    std::int32_t Code = 0;  // the block number raised to s modulo m
};

// One group of a decoding, as Decode read and computed it.
struct DecodedGroup {
    std::string Code;       // the group as read, without its blank
    std::string Number;     // the group raised to t modulo m, in decimal
    std::string Characters; // the characters read back from Number
};

struct EncodeResult {
    std::string FirstBlock;  // characters of the first block
    std::string FirstDigits; // the first block's number in decimal
    std::string FirstCode;   // the first block's code followed by one blank
    std::string CodeString;  // every block's code, each followed by one blank
    std::vector<EncodedBlock> Blocks; // every block, in order
};

struct DecodeResult {
    std::string FirstCode;   // the first code group, without its blank
    std::string FirstNumber; // the first group raised to t modulo m, in decimal
    std::string FirstText;   // the characters decoded from the first group
    std::string DecodedText; // the characters decoded from all groups
    std::vector<DecodedGroup> Groups; // every group, in order
};

// How a key came to be, and so which exponent the extended Euclidean
// algorithm computed from which.
enum class KeySource {
    Drawn,         // made from the random source: t drawn, s computed from t
    SecretGiven,   // entered p, q, t: s computed from t
    PublicGiven,   // entered p, q, s: t computed from s
    BothGiven,     // entered p, q, t and s, checked to belong together
    PublicKeyOnly, // entered s and m alone: p, q and t are unknown (0)
};

// A key from given numbers, as CheckKey (RivestInput.h) hands it out after
// every check passed. The exponent the Source says is computed is 0 here; m
// is always filled (p*q when it was left empty). p, q and t are 0 for
// PublicKeyOnly.
struct EnteredKey {
    KeySource Source = KeySource::PublicKeyOnly;
    std::int32_t p = 0, q = 0, t = 0, s = 0, m = 0;
};

// One step of PowerMod as it runs: right to left, the exponent is halved
// while it is even (b squared), then one is taken off it (r multiplied by b).
enum class PowerStepKind { Square, Multiply };

struct PowerStep {
    std::int32_t Exponent = 0;   // the exponent before this step
    PowerStepKind Kind = PowerStepKind::Square;
    std::int64_t Left = 0;       // the product's factors: b and b for a square,
    std::int64_t Right = 0;      //   r and b for a multiplication
    std::int64_t Product = 0;    // Left * Right, below 2^62
    std::int32_t Remainder = 0;  // Product mod m: the new b, or the new r
};

// Every step of one modular power; the last step's Remainder is Result
// (an exponent of 0 or less makes no step and gives 1).
struct PowerSteps {
    std::vector<PowerStep> Steps;
    std::int32_t Result = 1;
};

// One call of the extended Euclidean algorithm on phi and an exponent x, as
// the engine makes it: the first of the call's two rows, with
// Remainder = FactorOfPhi * phi + FactorOfX * x, and the quotient by the
// second row's remainder. The last call, whose second remainder is 0, has no
// quotient; its FactorOfX is the inverse of x, possibly negative.
struct EuclidRow {
    std::int32_t Remainder = 0;
    std::int32_t FactorOfPhi = 0;
    std::int32_t FactorOfX = 0;
    bool HasQuotient = false;
    std::int32_t Quotient = 0; // Remainder div the next row's Remainder
};

// The whole table: which exponent it starts from and what it gives.
struct EuclidSteps {
    std::int32_t Phi = 0;    // (p-1)*(q-1)
    // Set by KeySteps: true when the table is on t and gives s ("factor of
    // t"), false when it is on s and gives t ("factor of s").
    bool FromT = true;
    std::int32_t X = 0;      // the exponent the table starts from (t or s)
    std::vector<EuclidRow> Rows;
    std::int32_t Inverse = 0; // the last row's FactorOfX, plus Phi when it is negative
};

struct PrimesAndSecret {
    std::int32_t p, q, t;
};

struct PublicKey {
    std::int32_t m, s;
};

class TRivest {
public:
    // A drawn key: three draws from the random source (more when the second
    // prime has to be drawn again), MaxBlockLength 3.
    TRivest();
    // A key from given numbers; draws nothing. key must come from a passed
    // CheckKey; the missing exponent is computed by the extended Euclidean
    // algorithm. Throws std::invalid_argument for numbers that do not make a
    // key (m not p*q, s*t not 1 modulo phi, m below 256), naming them.
    explicit TRivest(const EnteredKey& key);

    // The key as made by the constructor; what the window shows.
    std::int32_t P = 0, Q = 0, T = 0, M = 0, S = 0;
    // Working values used by every operation.
    std::int32_t p = 0, q = 0, t = 0, m = 0, s = 0;
    // Largest number of characters in one block: BlockLengthFor(m), which is
    // 3 for every drawn key.
    std::int32_t MaxBlockLength = 0;
    // Lower bound of the drawn primes, derived from MaxBlockLength.
    std::int32_t PrimeFloor = 0;
    KeySource Source = KeySource::Drawn;

    // False for someone else's public key alone: t is unknown.
    bool CanDecode() const { return Source != KeySource::PublicKeyOnly; }

    PrimesAndSecret MakePrimesAndSecret();
    std::int32_t RandomPrime(std::int32_t floor);
    std::int32_t RandomCoprime(std::int32_t phi);
    PublicKey MakePublic();
    std::int32_t InverseOfT();
    // t from s, for a key entered as p, q, s; stores t.
    std::int32_t InverseOfS();
    // base^exponent mod modulus by square-and-multiply with 64-bit products.
    // An exponent of 0 or less gives 1.
    std::int32_t PowerMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const;
    // The same power, the same arithmetic, with every step handed out.
    PowerSteps PowerModSteps(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const;
    // The steps of one block: its number raised to s, a code raised to t
    // (DecryptSteps throws std::invalid_argument for a public key alone).
    PowerSteps EncryptSteps(std::int32_t blockNumber) const;
    PowerSteps DecryptSteps(std::int32_t code) const;
    // How the computed exponent came from the given one: the Euclidean
    // table on t (a drawn key, p q t entered, or all of p q t s entered) or
    // on s (p q s entered). Throws std::invalid_argument for a public key
    // alone, which has no phi. Draws nothing.
    EuclidSteps KeySteps() const;

    EncodeResult Encode(const std::string& Message);
    // Throws std::invalid_argument for a public key alone (CanDecode false).
    DecodeResult Decode(const std::string& CodeString) const;

private:
    std::int32_t phi() const;
    // One step of the extended Euclidean table: rows (a, b, c) and (d, e, f)
    // with a = b*phi + c*t and d = e*phi + f*t. Stores s at the end.
    void ExtendedEuclid(std::int32_t a, std::int32_t b, std::int32_t c,
                        std::int32_t d, std::int32_t e, std::int32_t f);
};

// The engine whose key the Rivest page shows; replaced by every new key.
extern TRivest* RivestEngine;

// The largest k of 1, 2, 3 whose largest block number (255, 255255,
// 255255255: k characters of code 255) is below m; 0 when m <= 255.
std::int32_t BlockLengthFor(std::int32_t m);

// The extended Euclidean table on phi and x as the engine runs it, for x
// coprime to phi with 0 < x < phi (phi below 2^31); draws nothing.
EuclidSteps InverseSteps(std::int32_t phi, std::int32_t x);

// Trial division by odd numbers; x must be odd and at least 3.
bool IsPrime(std::int32_t x);
// Euclid's algorithm by remainders; b must not be 0.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Plain decimal, minus sign for negatives, no leading zeros or grouping.
std::string IntToStr(std::int32_t value);
// Reads a whole text as a 32-bit decimal number (optional leading minus);
// throws std::invalid_argument naming the text when it is empty, not a
// number or out of range.
std::int32_t StrToInt(const std::string& text);
