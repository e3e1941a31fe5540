#pragma once

// Number theory the tests recompute for themselves: primality, greatest
// common divisor and modular powers, written as plainly as on paper and
// apart from the engine's own versions, so that an expected value never
// comes from the code under test. Products are taken in 128 bits, so every
// modulus below 2^64 is exact (the help text's example needs more than the
// engine's 31 bits).

#include <cstdint>

namespace ref {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// Full trial division by every number up to the square root.
constexpr bool IsPrime(u64 n)
{
    if (n < 2)
        return false;
    for (u64 d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// Euclid by remainders; Gcd(a, 0) is a.
constexpr u64 Gcd(u64 a, u64 b)
{
    while (b != 0) {
        const u64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// base^exponent mod modulus by square-and-multiply; modulus must not be 0.
constexpr u64 PowMod(u64 base, u64 exponent, u64 modulus)
{
    u128 result = 1 % modulus;
    u128 b = base % modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * b % modulus;
        b = b * b % modulus;
    }
    return static_cast<u64>(result);
}

// The references checked against figures worked by hand.
static_assert(IsPrime(2) && IsPrime(16001) && !IsPrime(1) && !IsPrime(16129) && !IsPrime(32761));
static_assert(Gcd(12, 18) == 6 && Gcd(17, 5) == 1 && Gcd(7, 0) == 7);
static_assert(PowMod(4, 13, 497) == 445 && PowMod(5, 0, 7) == 1 && PowMod(5, 0, 1) == 0);
static_assert(PowMod(0xFFFFFFFFFFFFFFFFull, 2, 0xFFFFFFFFFFFFFFFEull) == 1);

} // namespace ref
