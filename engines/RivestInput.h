#pragma once

// What a class types into the Rivest page, read and checked before the
// engine sees it: the five numbers of a key of its own, and a code received
// from someone else. Both checks report the first fault only, as a kind plus
// the field and the numbers a message about it needs; the words of the
// message are the window's (they are translated), never the engine's.
//
// How the Rivest page uses them:
//   key dialog:  const KeyCheck c = CheckKey({p, q, t, s, m});
//                if (!c.Ok()) tell c.Fault and keep the dialog open, focus in
//                c.Fault.Field; else RivestEngine = new TRivest(c.Key).
//   decrypt:     if (!RivestEngine->CanDecode()) refuse; then
//                const CodeReading r = ReadReceivedCode(text, RivestEngine->m);
//                if (!r.Ok()) tell r; else RivestEngine->Decode(r.CodeString).
//                r.CodeString equals the last Encode's CodeString exactly when
//                the field still holds the page's own code.
//   worked steps: RivestEngine->KeySteps(), EncryptSteps(number of a block),
//                DecryptSteps(its code); none of them draws.
//
// Texts are UTF-8 (or any encoding that keeps the ASCII digits, blanks and
// commas as single bytes); a text handed back in a fault is a piece of the
// text given, so a UTF-8 text comes back whole.

#include "UnitRivest.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The fields of the key dialog, in the order they are checked.
enum class KeyField { None, P, Q, T, S, M };

// The largest number a field can hold: every key value is a 32-bit signed
// number. m must lie from SmallestModulus to ModulusLimit - 1, so that every
// character code is a block number below m and every product of two numbers
// below m fits in 64 bits.
inline constexpr std::uint64_t LargestFieldNumber = 2147483647;
inline constexpr std::uint64_t SmallestModulus = 256;
inline constexpr std::uint64_t ModulusLimit = 2147483648; // 2^31

// The faults of a key, in the order CheckKey looks for them. Each names the
// fields of KeyFault it fills (the others stay 0 or empty) and where the
// dialog puts the focus (Field). The examples are the figures a message
// shows.
enum class KeyFaultKind {
    None,
    // A field holds something other than digits with blanks around them (a
    // sign, a point, a grouping, a letter). Field; Text: the field's text
    // without the blanks around it ("6l").
    NotANumber,
    // Every field is empty. Field: P.
    NothingFilled,
    // Only s or only m is filled. Field: the empty one of the two.
    PublicKeyIncomplete,
    // Any other set of filled fields than p q t, p q s, p q t s (each with or
    // without m) and s m. Field: the first empty one of p and q, else T.
    NoKeyCombination,
    // A number above LargestFieldNumber. Field; Text: its digits without
    // leading zeros (it may not fit in 64 bits); Limit: LargestFieldNumber.
    NumberTooLarge,
    // p or q is not a prime. Field: P or Q; Number: the number (561);
    // Factor: its smallest prime factor (3) and Cofactor: Number / Factor
    // (187), both 0 for 0 and 1, which have no such factorisation.
    NotPrime,
    // p = q. Field: Q; Number: the prime (61).
    PrimesEqual,
    // m is 255 or less. Field: Q when m is p*q, M for a public key alone;
    // Number: m (33).
    ModulusTooSmall,
    // p*q is ModulusLimit or more. Field: Q; Number: p*q (2148322499);
    // Limit: ModulusLimit.
    ModulusTooLarge,
    // The m entered is not p*q. Field: M; Number: m (3000); Product: p*q
    // (3233).
    ModulusNotProduct,
    // t or s outside Low .. High: 2 .. phi-1, or for a public key alone s
    // outside 2 .. m-1. Field: T or S; Number: the exponent; Low (2), High
    // (3119).
    ExponentOutOfRange,
    // t or s shares a divisor with phi = (p-1)*(q-1). Field: T or S; Number:
    // the exponent (4); Phi (3120); Divisor: their greatest common divisor
    // (4).
    NotCoprime,
    // t and s both entered, and s*t mod phi is not 1. Field: T; Phi (3120);
    // Remainder: s*t mod phi (7).
    ExponentsDoNotFit,
};

struct KeyFault {
    KeyFaultKind Kind = KeyFaultKind::None;
    KeyField Field = KeyField::None;
    std::string Text;
    std::uint64_t Number = 0;
    std::uint64_t Factor = 0;
    std::uint64_t Cofactor = 0;
    std::uint64_t Limit = 0;
    std::uint64_t Product = 0;
    std::uint64_t Low = 0;
    std::uint64_t High = 0;
    std::uint64_t Phi = 0;
    std::uint64_t Divisor = 0;
    std::uint64_t Remainder = 0;
};

// The texts of the key dialog's five fields, as typed.
struct KeyTexts {
    std::string p, q, t, s, m;
};

struct KeyCheck {
    KeyFault Fault;  // Kind None when the texts make a key
    EnteredKey Key;  // the key to hand to TRivest(const EnteredKey&) when Ok
    bool Ok() const { return Fault.Kind == KeyFaultKind::None; }
};

// Reads and checks the dialog's fields in this order, and stops at the first
// fault: each field a number (field order p q t s m); which fields are
// filled; each number at most LargestFieldNumber; p and q prime; p != q;
// p*q from 256 (or m alone from 256) to 2^31 - 1; an entered m equal to p*q;
// t, then s, within their range; t, then s, coprime to phi; s*t mod phi = 1
// when both are given. A number is decimal digits, blanks (and tabs) around
// allowed, leading zeros ignored. Draws no random number.
KeyCheck CheckKey(const KeyTexts& fields);

// The smallest prime factor of x (x itself when x is prime); 0 for 0 and 1.
// 2 and the even numbers are answered before IsPrime, which needs an odd x.
std::uint32_t SmallestFactor(std::uint32_t x);

// ---------------------------------------------------------------- a received code

enum class CodeFaultKind {
    None,
    // No group at all: the text is empty or only separators.
    Empty,
    // A group holds something other than decimal digits. Group; Text: the
    // group as it stands ("abc").
    NotANumber,
    // A group of digits outside 1 .. m-1. Group; Text: the group as it
    // stands; Number: its value without leading zeros, in decimal (it may
    // not fit in 64 bits: "9999"); Largest: m-1 (3232).
    OutOfRange,
};

struct CodeReading {
    CodeFaultKind Fault = CodeFaultKind::None;
    std::size_t Group = 0;    // the bad group's number, counted from 1
    std::string Text;
    std::string Number;
    std::int32_t Largest = 0;
    // When there is no fault: every group in decimal without leading zeros,
    // each followed by one blank, the form Decode reads (and Encode writes,
    // so a code the page made itself comes back unchanged); and how many.
    std::string CodeString;
    std::size_t Groups = 0;
    bool Ok() const { return Fault == CodeFaultKind::None; }
};

// Reads a code as it may be pasted: groups of decimal digits separated by
// any run of blanks, tabs, line breaks or commas, with any of them before
// the first group and after the last; each group must lie in 1 .. m-1.
// Reports the first bad group. m must be at least 2.
CodeReading ReadReceivedCode(const std::string& text, std::int32_t m);
