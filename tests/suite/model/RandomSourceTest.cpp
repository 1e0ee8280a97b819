/*
 * Covers the random source's range, then swaps in scripted values for one scope and takes them
 * away again.
 */
#include "suite/model/RandomSource.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

TEST(RandomSource, DefaultGivesNumbersInTheHalfOpenUnitInterval)
{
    for (int i = 0; i < 10000; ++i) {
        const double r = RandomSource::next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int index = RandomSource::index(3);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
    }
}

TEST(RandomSource, AScriptReplacesTheSourceAndIndexStaysInTheList)
{
    {
        // For index(4), 0.999 scales to 3.996 and gives 3, while 1.0 and -0.25 would land on 4 and
        // -1 and are held to 3 and 0.
        ScriptedRandom script({0.0, 0.5, 0.999, 1.0, -0.25});
        EXPECT_EQ(RandomSource::index(4), 0);
        EXPECT_EQ(RandomSource::index(4), 2);
        EXPECT_EQ(RandomSource::index(4), 3);
        EXPECT_EQ(RandomSource::index(4), 3);
        EXPECT_EQ(RandomSource::index(4), 0);
        EXPECT_EQ(script.used(), 5);
    }
    const double r = RandomSource::next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
