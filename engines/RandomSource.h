#pragma once

#include <cstdint>

// The program's one random source: a linear congruential generator whose
// whole state is one 32-bit word. It starts from the same value at every
// program start and is never reseeded, so every run draws the same sequence:
// the rotor wirings and the keys a class sees are the same on every machine.
// Both engines draw from it, and the order of their draws is part of what
// makes a run reproducible.

// Fixed starting value of the generator.
inline constexpr std::uint32_t RandomStartState = 0;

extern std::uint32_t RandomState;

// Advances the state (state * 134775813 + 1, modulo 2^32) and returns the high
// word of state * n, a value in 0 .. n-1 (0 when n is 0).
std::uint32_t RandomBelow(std::uint32_t n);
