#include "UnitRivest.h"

#include "RandomSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

TRivest* RivestEngine = nullptr;

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(const std::string& text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value, 10);
    if (text.empty() || ec != std::errc() || end != last)
        throw std::invalid_argument("not a 32-bit decimal number: \"" + text + "\"");
    return value;
}

bool IsPrime(std::int32_t x)
{
    // i*i > x in 64 bits is the same test as i > sqrt(x), without rounding.
    std::int64_t i = 1;
    do {
        i += 2;
    } while (x % i != 0 && i * i <= x);
    return i * i > x;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw std::invalid_argument("Gcd with a zero divisor");
    std::int32_t rem;
    do {
        rem = a % b;
        a = b;
        b = rem;
    } while (rem != 0);
    return a;
}

TRivest::TRivest()
{
    MaxBlockLength = 3;
    // The primes must make m larger than every block number. A block of
    // MaxBlockLength characters has a number below 256 * 10^(3*(n-1)), so
    // each prime starts above the square root of that: 16000 for n = 3.
    PrimeFloor = static_cast<std::int32_t>(
        std::lround(std::sqrt(std::exp(3.0 * (MaxBlockLength - 1) * std::log(10.0)) * 256.0)));
    const PrimesAndSecret secret = MakePrimesAndSecret();
    P = secret.p;
    Q = secret.q;
    T = secret.t;
    const PublicKey pub = MakePublic();
    M = pub.m;
    S = pub.s;
}

std::int32_t TRivest::phi() const
{
    return (p - 1) * (q - 1);
}

PrimesAndSecret TRivest::MakePrimesAndSecret()
{
    p = RandomPrime(PrimeFloor);
    do {
        q = RandomPrime(PrimeFloor);
    } while (q == p);
    t = RandomCoprime(phi());
    return {p, q, t};
}

std::int32_t TRivest::RandomPrime(std::int32_t floor)
{
    std::int32_t candidate = floor + static_cast<std::int32_t>(RandomBelow(static_cast<std::uint32_t>(floor)));
    if (candidate % 2 == 0)
        ++candidate;
    while (!IsPrime(candidate))
        candidate += 2;
    return candidate;
}

std::int32_t TRivest::RandomCoprime(std::int32_t phi)
{
    std::int32_t r = static_cast<std::int32_t>(RandomBelow(static_cast<std::uint32_t>(phi / 2))) + 2;
    do {
        ++r;
    } while (Gcd(phi, r) != 1);
    return r;
}

PublicKey TRivest::MakePublic()
{
    // p and q are below 2^15, so the product stays below 2^30.
    m = p * q;
    s = InverseOfT();
    return {m, s};
}

std::int32_t TRivest::InverseOfT()
{
    ExtendedEuclid(phi(), 1, 0, t, 0, 1);
    return s;
}

void TRivest::ExtendedEuclid(std::int32_t a, std::int32_t b, std::int32_t c,
                             std::int32_t d, std::int32_t e, std::int32_t f)
{
    if (d == 0) {
        // a is gcd(phi, t) = 1 and c the coefficient of t: an inverse of t,
        // possibly negative, so it is brought into 0 .. phi-1.
        s = c >= 0 ? c : c + (p - 1) * (q - 1);
        return;
    }
    const std::int32_t k = a / d;
    ExtendedEuclid(d, e, f, a % d, b - k * e, c - k * f);
}

std::int32_t TRivest::PowerMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const
{
    if (modulus <= 0)
        throw std::invalid_argument("PowerMod with a modulus of " + IntToStr(modulus));
    std::int64_t b = base;
    std::int64_t r = 1;
    while (exponent > 0) {
        while (exponent % 2 == 0) {
            b = (b * b) % modulus;
            exponent /= 2;
        }
        --exponent;
        r = (r * b) % modulus;
    }
    return static_cast<std::int32_t>(r);
}

EncodeResult TRivest::Encode(const std::string& Message)
{
    if (Message.empty())
        throw std::invalid_argument("Encode of an empty message");
    EncodeResult out;
    const std::size_t length = Message.size();
    std::size_t position = 0; // counts from 0 here
    bool first = true;
    // Room for the most blocks there can be, one per character: a vector
    // that grew would copy its blocks again and again. Only the room the
    // blocks take is ever touched.
    out.Blocks.reserve(length);
    do {
        // One draw per block, made before its characters are taken; the last
        // block may hold fewer characters than were drawn.
        const std::size_t blockLength = RandomBelow(static_cast<std::uint32_t>(MaxBlockLength)) + 1;
        const std::size_t last = std::min(position + blockLength, length);
        std::string digits;
        for (std::size_t k = position; k < last; ++k) {
            const unsigned char code = static_cast<unsigned char>(Message[k]);
            digits += std::to_string(code);
            if (first)
                out.FirstBlock += Message[k];
        }
        const std::int32_t code = PowerMod(StrToInt(digits), s, m);
        out.CodeString += IntToStr(code);
        out.CodeString += ' ';
        if (first) {
            out.FirstDigits = digits;
            out.FirstCode = out.CodeString;
        }
        out.Blocks.push_back({Message.substr(position, last - position), std::move(digits), code});
        position += blockLength;
        first = false;
    } while (position < length);
    return out;
}

DecodeResult TRivest::Decode(const std::string& CodeString) const
{
    DecodeResult out;
    // One group before every blank.
    out.Groups.reserve(static_cast<std::size_t>(std::count(CodeString.begin(), CodeString.end(), ' ')));
    std::string group;
    bool first = true;
    for (const char c : CodeString) {
        if (c != ' ') {
            group += c;
            continue;
        }
        std::int32_t value;
        try {
            value = StrToInt(group);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument("code group \"" + group + "\" is not a 32-bit decimal number");
        }
        const std::string digits = IntToStr(PowerMod(value, t, m));
        if (first) {
            out.FirstCode = group;
            out.FirstNumber = digits;
        }
        // Codes 100..255 have three digits starting with 1 or 2, codes 30..99
        // two digits starting with 3..9: the first digit says how long the
        // piece is.
        const std::size_t textBefore = out.DecodedText.size();
        std::size_t j = 0;
        while (j < digits.size()) {
            const std::size_t pieceLength = (digits[j] == '1' || digits[j] == '2') ? 3 : 2;
            const std::string piece = digits.substr(j, pieceLength);
            j += pieceLength;
            std::int32_t pieceValue;
            try {
                pieceValue = StrToInt(piece);
            } catch (const std::invalid_argument&) {
                // Only a negative group can leave a bare "-" as a piece.
                throw std::invalid_argument("code group \"" + group + "\" decodes to no character codes");
            }
            const auto code = static_cast<std::uint32_t>(pieceValue) & 0xFFu;
            out.DecodedText += static_cast<char>(static_cast<unsigned char>(code));
        }
        out.Groups.push_back({group, digits, out.DecodedText.substr(textBefore)});
        group.clear();
        if (first)
            out.FirstText = out.DecodedText;
        first = false;
    }
    return out;
}
