/*
 * Checks typed RSA key fields and received code groups, and hands back either usable numbers or
 * the first fault found. CheckKey reads its five texts through ReadField and then goes from form
 * to arithmetic, so that each test can rely on what the earlier ones ruled out. SmallestFactor and
 * Gcd64 decide the number theory and also supply the figures quoted in a fault. ReadReceivedCode
 * runs separately, against a modulus its caller passes in, and shares only the digit helpers.
 */
#include "RivestInput.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Compares characters directly because std::isdigit is undefined for negative char values, which
// an umlaut can have. Signs and decimal points are no digits, so "-5" is not a number.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits without leading zeros; "0" for zeros only.
std::string WithoutLeadingZeros(const std::string& digits)
{
    // Keeps one zero so that the result is never empty: "007" gives "7", "000" gives "0".
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// One field as read: empty, a number, a number too large for a key, or no
// number at all.
struct FieldNumber {
    enum class State { Empty, Number, TooLarge, NotANumber } Kind = State::Empty;
    std::string Text;        // the text without the blanks around it
    std::uint64_t Value = 0; // when Number
};

FieldNumber ReadField(const std::string& text)
{
    FieldNumber out;
    std::size_t first = 0;
    std::size_t last = text.size();
    // In a text of blanks only, this loop runs to the end and the next one stops at once, which
    // leaves the field Empty.
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    out.Text = text.substr(first, last - first);
    if (out.Text.empty())
        return out;
    // A blank inside the text fails here too: "12 34" is not joined into one number.
    for (const char c : out.Text) {
        if (!IsDigit(c)) {
            out.Kind = FieldNumber::State::NotANumber;
            return out;
        }
    }
    // Zeros go before the length test, so a small number padded to more than ten digits is still
    // read.
    const std::string digits = WithoutLeadingZeros(out.Text);
    // Ten digits at most can still be at most LargestFieldNumber; the value
    // of ten digits fits in 64 bits.
    if (digits.size() > 10) {
        // Value stays 0 on this path, so Kind must be looked at before Value is used.
        out.Kind = FieldNumber::State::TooLarge;
        out.Text = digits;
        return out;
    }
    for (const char c : digits)
        out.Value = out.Value * 10 + static_cast<std::uint64_t>(c - '0');
    if (out.Value > LargestFieldNumber) {
        out.Kind = FieldNumber::State::TooLarge;
        out.Text = digits;
        return out;
    }
    out.Kind = FieldNumber::State::Number;
    return out;
}

// Euclid's algorithm: 6 and 288 swap places in the first round, then 288 % 6 is 0 and the result
// is 6.
std::uint64_t Gcd64(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

KeyFault MakeFault(KeyFaultKind kind, KeyField field)
{
    KeyFault f;
    f.Kind = kind;
    f.Field = field;
    return f;
}

} // namespace

// Returns x itself when x is prime, and 0 for 0 and 1. The composite 91 gives 7.
std::uint32_t SmallestFactor(std::uint32_t x)
{
    if (x < 2)
        return 0;
    if (x % 2 == 0)
        return 2;
    // Odd and at least 3: what IsPrime answers exactly, within its 32-bit
    // signed argument.
    if (x <= LargestFieldNumber && IsPrime(static_cast<std::int32_t>(x)))
        return x;
    // The 64-bit counter keeps i * i from wrapping for x close to 2^32. The first divisor met is
    // the smallest and therefore prime.
    for (std::uint64_t i = 3; i * i <= x; i += 2)
        if (x % i == 0)
            return static_cast<std::uint32_t>(i);
    return x;
}

// Returns at the first fault, so the order of the tests decides what the person is told. The key
// is filled in only just before a successful return.
KeyCheck CheckKey(const KeyTexts& texts)
{
    KeyCheck out;
    const std::array<KeyField, 5> names = {KeyField::P, KeyField::Q, KeyField::T, KeyField::S, KeyField::M};
    const std::array<FieldNumber, 5> fields = {ReadField(texts.p), ReadField(texts.q), ReadField(texts.t),
                                               ReadField(texts.s), ReadField(texts.m)};
    const auto fail = [&](KeyFault fault) {
        out.Fault = std::move(fault);
        return out;
    };

    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Kind == FieldNumber::State::NotANumber) {
            KeyFault f = MakeFault(KeyFaultKind::NotANumber, names[i]);
            f.Text = fields[i].Text;
            return fail(f);
        }
    }

    // A number that is too large counts as filled, so a wrong combination of fields is reported
    // before a wrong size.
    const auto filled = [&](std::size_t i) { return fields[i].Kind != FieldNumber::State::Empty; };
    const bool hasP = filled(0), hasQ = filled(1), hasT = filled(2), hasS = filled(3), hasM = filled(4);
    if (!hasP && !hasQ && !hasT && !hasS && !hasM)
        return fail(MakeFault(KeyFaultKind::NothingFilled, KeyField::P));
    const bool publicOnly = !hasP && !hasQ && !hasT;
    if (publicOnly && hasS != hasM)
        return fail(MakeFault(KeyFaultKind::PublicKeyIncomplete, hasS ? KeyField::M : KeyField::S));
    // The modulus is optional beside p and q, but one exponent is required.
    const bool fullKey = hasP && hasQ && (hasT || hasS);
    // Names the first gap: with only t and m filled that is p, and with p and q but no exponent it
    // is t.
    if (!fullKey && !(publicOnly && hasS && hasM))
        return fail(MakeFault(KeyFaultKind::NoKeyCombination, !hasP ? KeyField::P : !hasQ ? KeyField::Q : KeyField::T));

    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Kind == FieldNumber::State::TooLarge) {
            KeyFault f = MakeFault(KeyFaultKind::NumberTooLarge, names[i]);
            f.Text = fields[i].Text;
            f.Limit = LargestFieldNumber;
            return fail(f);
        }
    }
    // Every filled field now holds a number of at most 2^31 - 1.
    const std::uint64_t p = fields[0].Value, q = fields[1].Value, t = fields[2].Value, s = fields[3].Value,
                        mEntered = fields[4].Value;

    if (publicOnly) {
        if (mEntered < SmallestModulus) {
            KeyFault f = MakeFault(KeyFaultKind::ModulusTooSmall, KeyField::M);
            f.Number = mEntered;
            return fail(f);
        }
        // Without p and q there is no phi, so the exponent is held to 2 .. m - 1 instead.
        if (s < 2 || s > mEntered - 1) {
            KeyFault f = MakeFault(KeyFaultKind::ExponentOutOfRange, KeyField::S);
            f.Number = s;
            f.Low = 2;
            f.High = mEntered - 1;
            return fail(f);
        }
        out.Key.Source = KeySource::PublicKeyOnly;
        out.Key.s = static_cast<std::int32_t>(s);
        out.Key.m = static_cast<std::int32_t>(mEntered);
        return out;
    }

    for (const auto& [value, field] : {std::pair{p, KeyField::P}, std::pair{q, KeyField::Q}}) {
        const std::uint32_t factor = SmallestFactor(static_cast<std::uint32_t>(value));
        // 0 and 1 have no prime factor at all.
        if (value < 2 || factor != value) {
            KeyFault f = MakeFault(KeyFaultKind::NotPrime, field);
            f.Number = value;
            f.Factor = factor;
            // For 15 the factor is 3 and the cofactor 5. A factor of 0 must not be divided by.
            f.Cofactor = factor == 0 ? 0 : value / factor;
            return fail(f);
        }
    }
    // The formula for phi used below holds only for two different primes.
    if (p == q) {
        KeyFault f = MakeFault(KeyFaultKind::PrimesEqual, KeyField::Q);
        f.Number = p;
        return fail(f);
    }
    // Both below 2^31: the product is below 2^62.
    const std::uint64_t product = p * q;
    if (product < SmallestModulus) {
        KeyFault f = MakeFault(KeyFaultKind::ModulusTooSmall, KeyField::Q);
        f.Number = product;
        return fail(f);
    }
    if (product >= ModulusLimit) {
        KeyFault f = MakeFault(KeyFaultKind::ModulusTooLarge, KeyField::Q);
        f.Number = product;
        f.Limit = ModulusLimit;
        return fail(f);
    }
    // An entered modulus serves only as a cross-check; the key takes the product.
    if (hasM && mEntered != product) {
        KeyFault f = MakeFault(KeyFaultKind::ModulusNotProduct, KeyField::M);
        f.Number = mEntered;
        f.Product = product;
        return fail(f);
    }
    // For p = 17 and q = 19 this is 16 * 18 = 288.
    const std::uint64_t phi = (p - 1) * (q - 1);
    struct Given {
        bool filled;
        std::uint64_t value;
        KeyField field;
    };
    const Given exponents[] = {{hasT, t, KeyField::T}, {hasS, s, KeyField::S}};
    for (const Given& e : exponents) {
        if (e.filled && (e.value < 2 || e.value > phi - 1)) {
            KeyFault f = MakeFault(KeyFaultKind::ExponentOutOfRange, e.field);
            f.Number = e.value;
            f.Low = 2;
            f.High = phi - 1;
            return fail(f);
        }
    }
    // A separate loop, so a range fault in either exponent comes before a common factor in the
    // other.
    for (const Given& e : exponents) {
        if (!e.filled)
            continue;
        // An exponent that shares a factor with phi has no inverse modulo phi, hence no partner.
        const std::uint64_t divisor = Gcd64(e.value, phi);
        if (divisor != 1) {
            KeyFault f = MakeFault(KeyFaultKind::NotCoprime, e.field);
            f.Number = e.value;
            f.Phi = phi;
            f.Divisor = divisor;
            return fail(f);
        }
    }
    // Both below phi < 2^31: the product is below 2^62.
    if (hasT && hasS && s * t % phi != 1) {
        // With phi = 288, s = 5 and t = 173 fit, since 865 = 3 * 288 + 1; t = 172 leaves 284.
        KeyFault f = MakeFault(KeyFaultKind::ExponentsDoNotFit, KeyField::T);
        f.Phi = phi;
        f.Remainder = s * t % phi;
        return fail(f);
    }
    out.Key.Source = hasT && hasS ? KeySource::BothGiven : hasT ? KeySource::SecretGiven : KeySource::PublicGiven;
    out.Key.p = static_cast<std::int32_t>(p);
    out.Key.q = static_cast<std::int32_t>(q);
    // 0 marks an exponent that was not entered; an entered one is at least 2 here.
    out.Key.t = hasT ? static_cast<std::int32_t>(t) : 0;
    out.Key.s = hasS ? static_cast<std::int32_t>(s) : 0;
    out.Key.m = static_cast<std::int32_t>(product);
    return out;
}

// Accepts groups from 1 to m - 1 and writes them out in one form: for m = 323, "007, 322" becomes
// "7 322 ". Reading stops at the first bad group, whose position counts from 1.
CodeReading ReadReceivedCode(const std::string& text, std::int32_t m)
{
    // No group could be in range for such a modulus. That is the caller's error, not the typist's,
    // so it throws.
    if (m < 2)
        throw std::invalid_argument("received code read for a modulus of " + IntToStr(m));
    CodeReading out;
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; };
    const std::uint64_t largest = static_cast<std::uint64_t>(m) - 1;
    std::size_t position = 0;
    while (true) {
        // Skips whole runs of separators, so "12,,13" has two groups and none is ever empty.
        while (position < text.size() && isSeparator(text[position]))
            ++position;
        if (position == text.size())
            break;
        std::size_t end = position;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string group = text.substr(position, end - position);
        position = end;
        ++out.Groups;
        bool digits = true;
        for (const char c : group)
            digits = digits && IsDigit(c);
        if (!digits) {
            out.Fault = CodeFaultKind::NotANumber;
            out.Group = out.Groups;
            out.Text = group;
            break;
        }
        const std::string number = WithoutLeadingZeros(group);
        // Ten digits hold every value up to m - 1 < 2^31 and fit in 64 bits.
        std::uint64_t value = 0;
        if (number.size() <= 10)
            for (const char c : number)
                value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The length is tested first because value is still 0 for a longer number. Text keeps the
        // group as typed, Number drops its leading zeros.
        if (number.size() > 10 || value < 1 || value > largest) {
            out.Fault = CodeFaultKind::OutOfRange;
            out.Group = out.Groups;
            out.Text = group;
            out.Number = number;
            out.Largest = m - 1;
            break;
        }
        out.CodeString += number;
        out.CodeString += ' ';
    }
    if (out.Fault == CodeFaultKind::None && out.Groups == 0)
        out.Fault = CodeFaultKind::Empty;
    // Good groups before the bad one were already appended; clearing them keeps a partial code
    // from being used.
    if (out.Fault != CodeFaultKind::None)
        out.CodeString.clear();
    return out;
}
