// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/today_override.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.hpp"

namespace tagweiser::cli {
namespace {

class TodayOverride : public ::testing::Test {
  protected:
    void TearDown() override {
        ::unsetenv("TAGWEISER_NOW");
        ::unsetenv("TAGWEISER_TODAY");
        platform::clearTodayOverride();
    }
};

TEST_F(TodayOverride, ARunningClockStartsAtTheGivenMoment) {
    ::setenv("TAGWEISER_NOW", "2024-03-15T23:59:58", 1);
    applyTodayOverride();
    EXPECT_EQ(encodeDate(2024, 3, 15), platform::today());
    EXPECT_LE(platform::msUntilNextMidnight(), 2000);
    ::setenv("TAGWEISER_NOW", "0001-01-01T12:00:00", 1);
    applyTodayOverride();
    EXPECT_EQ(encodeDate(1, 1, 1), platform::today());
}

TEST_F(TodayOverride, MalformedMomentsAreRefused) {
    for (const char* bad : {"2024-03-15T-1:00:00", "2024-03-15T24:00:00", "2024-03-15T12:60:00",
                            "2024-03-15T12:00:60", "2024-03-15T 1:00:00", "2024-03-15T1:00:000",
                            "2024-03-15 12:00:00", "2024-03-15T12:00", "2024-02-30T12:00:00x",
                            "2024-03-15T12:+0:00"}) {
        ::setenv("TAGWEISER_NOW", bad, 1);
        EXPECT_THROW(applyTodayOverride(), UsageError) << bad;
    }
    ::setenv("TAGWEISER_NOW", "2025-02-29T12:00:00", 1);  // well formed, no such day
    EXPECT_ANY_THROW(applyTodayOverride());
}

TEST_F(TodayOverride, AFixedDay) {
    ::setenv("TAGWEISER_TODAY", "1995-02-06", 1);
    applyTodayOverride();
    EXPECT_EQ(encodeDate(1995, 2, 6), platform::today());
    ::setenv("TAGWEISER_TODAY", "6.2.1995", 1);
    EXPECT_THROW(applyTodayOverride(), UsageError);
}

}  // namespace
}  // namespace tagweiser::cli
