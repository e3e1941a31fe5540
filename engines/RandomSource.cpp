#include "RandomSource.h"

std::uint32_t RandomState = RandomStartState;

std::uint32_t RandomBelow(std::uint32_t n)
{
    // Unsigned arithmetic: the multiplication wraps modulo 2^32 by definition.
    RandomState = RandomState * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandomState) * n) >> 32);
}
