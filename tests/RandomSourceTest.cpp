// The random source and how many numbers each engine takes from it. The
// expected figures come from tests/reference/model.py, an independent model.
#include "RandomSource.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Number of draws between two states of the generator, found by stepping the
// recurrence itself (at most `limit` steps).
int DrawsBetween(std::uint32_t from, std::uint32_t to, int limit = 10000)
{
    for (int n = 0; n <= limit; ++n) {
        if (from == to)
            return n;
        from = from * 134775813u + 1u;
    }
    return -1;
}

} // namespace

TEST(RandomSource, SequenceFromTheFixedStart)
{
    EXPECT_EQ(RandomStartState, 0u);
    RandomState = 0;
    std::vector<std::uint32_t> got;
    for (int n = 0; n < 10; ++n)
        got.push_back(RandomBelow(100));
    EXPECT_EQ(got, (std::vector<std::uint32_t>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
}

TEST(RandomSource, StaysBelowTheBoundAndWrapsTheState)
{
    // A state near 2^32 must wrap, not overflow; every value stays below n.
    RandomState = 0xFFFFFFFFu;
    EXPECT_EQ(RandomBelow(1000), (static_cast<std::uint64_t>(0xFFFFFFFFu * 134775813u + 1u) * 1000) >> 32);
    for (std::uint32_t n : {1u, 2u, 3u, 26u, 16000u, 0x7FFFFFFFu}) {
        for (int k = 0; k < 1000; ++k)
            ASSERT_LT(RandomBelow(n), n);
    }
    EXPECT_EQ(RandomBelow(0), 0u);
}

TEST(RandomSource, StartUpTakesThreeDrawsForTheKeyThenSixThousandForTheRotors)
{
    RandomState = 0;
    TRivest rivest;
    const std::uint32_t afterKey = RandomState;
    EXPECT_EQ(DrawsBetween(0, afterKey), 3);
    Tenigma enigma;
    EXPECT_EQ(DrawsBetween(afterKey, RandomState), 6000);
    EXPECT_EQ(RandomState, 1479864943u); // the model's state after start-up
}

TEST(RandomSource, EqualPrimesCostOneMoreDraw)
{
    // From state 2940 the first two prime searches both end at 20113, so q is
    // drawn a third time before t: four draws in all.
    RandomState = 2940;
    TRivest rivest;
    EXPECT_EQ(DrawsBetween(2940, RandomState), 4);
    EXPECT_EQ(rivest.P, 20113);
    EXPECT_EQ(rivest.Q, 31469);
}
