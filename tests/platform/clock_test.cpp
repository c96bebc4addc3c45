// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace tagweiser::platform {
namespace {

constexpr std::int64_t kDay = 86'400'000;

// A steady clock the test moves by hand.
std::int64_t gSteady = 0;
std::int64_t testSteadyClock() {
    return gSteady;
}

class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gSteady = 1'000'000;
        setSteadyClockForTests(&testSteadyClock);
    }
    void TearDown() override {
        setSteadyClockForTests(nullptr);
        clearTodayOverride();
    }
};

TEST_F(ClockTest, ARunningClockPassesMidnight) {
    const DateSerial day = encodeDate(2024, 3, 15);
    setRunningClock(day, kDay - 150);
    EXPECT_EQ(day, today());
    EXPECT_EQ(150, msUntilNextMidnight());
    gSteady += 149;
    EXPECT_EQ(day, today());
    EXPECT_EQ(1, msUntilNextMidnight());
    gSteady += 1;
    EXPECT_EQ(day + 1, today());
    EXPECT_EQ(kDay, msUntilNextMidnight());
    gSteady += 2 * kDay + 50;
    EXPECT_EQ(day + 3, today());
    EXPECT_EQ(kDay - 50, msUntilNextMidnight());
}

// Days before 30 December 1899 have negative serials: the day is floored, not cut
// toward zero.
TEST_F(ClockTest, ARunningClockBeforeDayZeroKeepsItsDay) {
    for (const DateSerial day : {encodeDate(1, 1, 1), encodeDate(1899, 12, 29), DateSerial{-1}}) {
        setRunningClock(day, 12 * 3'600'000);
        EXPECT_EQ(day, today()) << day;
        EXPECT_EQ(12 * 3'600'000, msUntilNextMidnight()) << day;
        gSteady += 12 * 3'600'000 - 1;
        EXPECT_EQ(day, today()) << day;
        gSteady += 1;
        EXPECT_EQ(day + 1, today()) << day;
    }
}

TEST_F(ClockTest, AFixedDayNeverEnds) {
    setTodayOverride(encodeDate(1999, 12, 31));
    EXPECT_EQ(encodeDate(1999, 12, 31), today());
    gSteady += 3 * kDay;
    EXPECT_EQ(encodeDate(1999, 12, 31), today());
    EXPECT_EQ(kDay, msUntilNextMidnight());
}

TEST_F(ClockTest, WithoutOverrideTheSystemsLocalDate) {
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);  // the test's only thread
    const DateSerial t = today();
    // The clock may pass midnight between the two readings.
    EXPECT_LE(std::abs(t - encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)), 1);
    const auto real = msUntilNextMidnight();
    EXPECT_GE(real, 1);
    EXPECT_LE(real, 25LL * 3600 * 1000);  // the longest day, when the clocks go back
    EXPECT_LE(std::abs(realTimeMs() / 1000 - static_cast<std::int64_t>(now)), 2);
}

TEST_F(ClockTest, UtcTimestampHasTheICalendarForm) {
    const std::string t = utcTimestamp();
    ASSERT_EQ(16u, t.size()) << t;
    EXPECT_EQ('T', t[8]);
    EXPECT_EQ('Z', t[15]);
}

}  // namespace
}  // namespace tagweiser::platform
