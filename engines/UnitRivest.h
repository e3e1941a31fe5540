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
// A text is cut into blocks of 1..3 characters (the length of every block is
// drawn anew). A block's number is the decimal codes of its characters
// (Windows-1252 bytes) written one after another, so "Hi" is 72105. Three
// codes of at most 255 give at most nine digits, below 256*10^6 = PrimeFloor^2
// and so below m: every block number survives raising to s and then to t.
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

struct PrimesAndSecret {
    std::int32_t p, q, t;
};

struct PublicKey {
    std::int32_t m, s;
};

class TRivest {
public:
    TRivest();

    // The key as made by the constructor; what the window shows.
    std::int32_t P = 0, Q = 0, T = 0, M = 0, S = 0;
    // Working values used by every operation.
    std::int32_t p = 0, q = 0, t = 0, m = 0, s = 0;
    std::int32_t MaxBlockLength = 0;
    std::int32_t PrimeFloor = 0;

    PrimesAndSecret MakePrimesAndSecret();
    std::int32_t RandomPrime(std::int32_t floor);
    std::int32_t RandomCoprime(std::int32_t phi);
    PublicKey MakePublic();
    std::int32_t InverseOfT();
    // base^exponent mod modulus by square-and-multiply with 64-bit products.
    // An exponent of 0 or less gives 1.
    std::int32_t PowerMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const;

    EncodeResult Encode(const std::string& Message);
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
