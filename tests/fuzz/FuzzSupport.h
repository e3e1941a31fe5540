#pragma once

#include "RandomSource.h"
#include "UnitRivest.h"

#include <cstdio>
#include <cstdlib>

// A broken property must stop the fuzzer like a crash does, so that libFuzzer
// saves the input; the message says which property it was.
[[noreturn]] inline void FuzzFail(const char* what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The key the program shows at start: the random source at its starting
// value, and the Rivest engine made first. Made once, so every input meets
// the same key and a saved input reproduces its run.
inline const TRivest& StartUpKey()
{
    static const TRivest key = [] {
        RandomState = RandomStartState;
        return TRivest();
    }();
    return key;
}
