#include "UnitRivest.h"

#include "RandomSource.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

TRivest* RivestEngine = nullptr;

namespace {

// Observers of the shared arithmetic below. The plain operations pass
// NoSteps, whose empty calls the compiler removes, so that they run exactly
// as fast as before there were steps to show.
struct NoSteps {
    void operator()(const PowerStep&) const {}
    void operator()(const EuclidRow&) const {}
};

// Right-to-left square-and-multiply, the one implementation behind PowerMod
// and PowerModSteps. b and r are 64-bit, so their products (below 2^62 for a
// modulus below 2^31) do not overflow; the remainder takes the sign of the
// dividend, and the base is not reduced before its first use.
template <class Observer>
std::int32_t PowerModWith(std::int32_t base, std::int32_t exponent, std::int32_t modulus, Observer&& observe)
{
    std::int64_t b = base;
    std::int64_t r = 1;
    while (exponent > 0) {
        while (exponent % 2 == 0) {
            const std::int64_t product = b * b;
            const std::int64_t rest = product % modulus;
            observe(PowerStep{exponent, PowerStepKind::Square, b, b, product, static_cast<std::int32_t>(rest)});
            b = rest;
            exponent /= 2;
        }
        const std::int64_t product = r * b;
        const std::int64_t rest = product % modulus;
        observe(PowerStep{exponent, PowerStepKind::Multiply, r, b, product, static_cast<std::int32_t>(rest)});
        --exponent;
        r = rest;
    }
    return static_cast<std::int32_t>(r);
}

// The extended Euclidean algorithm as a recursion over two consecutive rows
// (a, b, c) and (d, e, f) of its table, each a remainder with its factors of
// phi and of x: a = b*phi + c*x, d = e*phi + f*x. It returns the last row's
// c, the inverse of x modulo phi, possibly negative. The factors stay within
// phi in magnitude, so for phi below 2^31 nothing overflows.
template <class Observer>
std::int32_t ExtendedEuclidWith(std::int32_t a, std::int32_t b, std::int32_t c,
                                std::int32_t d, std::int32_t e, std::int32_t f, Observer&& observe)
{
    if (d == 0) {
        observe(EuclidRow{a, b, c, false, 0});
        return c;
    }
    const std::int32_t k = a / d;
    observe(EuclidRow{a, b, c, true, k});
    return ExtendedEuclidWith(d, e, f, a % d, b - k * e, c - k * f, observe);
}

// The inverse brought into 0 .. phi-1.
std::int32_t Positive(std::int32_t c, std::int32_t phi)
{
    return c >= 0 ? c : c + phi;
}

// A block of MaxBlockLength characters has a number below
// 256 * 10^(3*(n-1)); the drawn primes start above its square root, so that
// their product is above every block number: 16000 for n = 3.
std::int32_t PrimeFloorFor(std::int32_t maxBlockLength)
{
    return static_cast<std::int32_t>(
        std::lround(std::sqrt(std::exp(3.0 * (maxBlockLength - 1) * std::log(10.0)) * 256.0)));
}

} // namespace

std::int32_t BlockLengthFor(std::int32_t m)
{
    // The largest number of a block of k characters: k times code 255.
    std::int32_t k = 0;
    for (const std::int32_t largest : {255, 255255, 255255255}) {
        if (largest >= m)
            break;
        ++k;
    }
    return k;
}

EuclidSteps InverseSteps(std::int32_t phi, std::int32_t x)
{
    if (x <= 0 || x >= phi)
        throw std::invalid_argument("Euclidean table for " + IntToStr(x) + " modulo " + IntToStr(phi));
    EuclidSteps out;
    out.Phi = phi;
    out.X = x;
    const std::int32_t c = ExtendedEuclidWith(phi, 1, 0, x, 0, 1, [&](const EuclidRow& row) { out.Rows.push_back(row); });
    out.Inverse = Positive(c, phi);
    return out;
}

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
    // The primes must make m larger than every block number of three
    // characters.
    PrimeFloor = PrimeFloorFor(MaxBlockLength);
    const PrimesAndSecret secret = MakePrimesAndSecret();
    P = secret.p;
    Q = secret.q;
    T = secret.t;
    const PublicKey pub = MakePublic();
    M = pub.m;
    S = pub.s;
}

TRivest::TRivest(const EnteredKey& key)
{
    const auto refuse = [&](const std::string& why) {
        throw std::invalid_argument("entered key p " + IntToStr(key.p) + ", q " + IntToStr(key.q) + ", t " +
                                    IntToStr(key.t) + ", s " + IntToStr(key.s) + ", m " + IntToStr(key.m) + ": " +
                                    why);
    };
    Source = key.Source;
    m = key.m;
    if (m < 256)
        refuse("m below 256");
    // A block must stay below m, so a small m takes shorter blocks.
    MaxBlockLength = BlockLengthFor(m);
    PrimeFloor = PrimeFloorFor(MaxBlockLength);
    if (Source == KeySource::Drawn)
        refuse("not an entered key");
    if (Source == KeySource::PublicKeyOnly) {
        if (key.s < 2 || key.s >= m)
            refuse("s outside 2 .. m-1");
        s = key.s;
    } else {
        if (key.p < 2 || key.q < 2 || std::int64_t{key.p} * key.q != m)
            refuse("m is not p*q");
        p = key.p;
        q = key.q;
        const std::int32_t given = Source == KeySource::PublicGiven ? key.s : key.t;
        if (given < 2 || given >= phi() || Gcd(phi(), given) != 1)
            refuse("exponent not coprime to phi");
        if (Source == KeySource::PublicGiven) {
            s = key.s;
            InverseOfS();
        } else {
            t = key.t;
            InverseOfT();
            if (Source == KeySource::BothGiven && s != key.s)
                refuse("s*t is not 1 modulo phi");
        }
    }
    P = p;
    Q = q;
    T = t;
    M = m;
    S = s;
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

std::int32_t TRivest::InverseOfS()
{
    t = Positive(ExtendedEuclidWith(phi(), 1, 0, s, 0, 1, NoSteps{}), phi());
    return t;
}

void TRivest::ExtendedEuclid(std::int32_t a, std::int32_t b, std::int32_t c,
                             std::int32_t d, std::int32_t e, std::int32_t f)
{
    // At the end a is gcd(phi, t) = 1 and c the coefficient of t: an inverse
    // of t, possibly negative, so it is brought into 0 .. phi-1.
    s = Positive(ExtendedEuclidWith(a, b, c, d, e, f, NoSteps{}), (p - 1) * (q - 1));
}

EuclidSteps TRivest::KeySteps() const
{
    if (!CanDecode())
        throw std::invalid_argument("no Euclidean table for a public key alone: p and q are unknown");
    const bool fromT = Source != KeySource::PublicGiven;
    EuclidSteps out = InverseSteps(phi(), fromT ? t : s);
    out.FromT = fromT;
    return out;
}

std::int32_t TRivest::PowerMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const
{
    if (modulus <= 0)
        throw std::invalid_argument("PowerMod with a modulus of " + IntToStr(modulus));
    return PowerModWith(base, exponent, modulus, NoSteps{});
}

PowerSteps TRivest::PowerModSteps(std::int32_t base, std::int32_t exponent, std::int32_t modulus) const
{
    if (modulus <= 0)
        throw std::invalid_argument("PowerMod with a modulus of " + IntToStr(modulus));
    PowerSteps out;
    // One square per bit below the top one and one multiplication per 1-bit.
    if (exponent > 0)
        out.Steps.reserve(static_cast<std::size_t>(2 * std::bit_width(static_cast<std::uint32_t>(exponent))));
    out.Result = PowerModWith(base, exponent, modulus, [&](const PowerStep& step) { out.Steps.push_back(step); });
    return out;
}

PowerSteps TRivest::EncryptSteps(std::int32_t blockNumber) const
{
    return PowerModSteps(blockNumber, s, m);
}

PowerSteps TRivest::DecryptSteps(std::int32_t code) const
{
    if (!CanDecode())
        throw std::invalid_argument("cannot decrypt " + IntToStr(code) + " with a public key alone: t is unknown");
    return PowerModSteps(code, t, m);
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
    if (!CanDecode())
        throw std::invalid_argument("cannot decode \"" + CodeString.substr(0, 40) +
                                    "\" with a public key alone: t is unknown");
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
