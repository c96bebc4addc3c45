// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.hpp"

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>

#include "platform/local_time.hpp"

namespace tagweiser::platform {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

enum class Override { None, Fixed, Running };
std::atomic<Override> gOverride{Override::None};
std::atomic<DateSerial> gFixedDay{0};
// The running clock: its reading (ms since day 0) at gRunningSince.
std::atomic<std::int64_t> gRunningStart{0};
std::atomic<std::int64_t> gRunningSince{0};
std::atomic<SteadyClock> gSteadyClock{nullptr};

std::int64_t steadyMs() {
    if (const SteadyClock clock = gSteadyClock.load()) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t runningNow() {
    return gRunningStart.load() + (steadyMs() - gRunningSince.load());
}

// The time of day of a reading in ms since day 0: floored, since days before 30 December
// 1899 have negative serials.
std::int64_t msOfDay(std::int64_t reading) {
    const std::int64_t ms = reading % kMsPerDay;
    return ms < 0 ? ms + kMsPerDay : ms;
}

}  // namespace

DateSerial today() {
    switch (gOverride.load()) {
        case Override::Fixed:
            return gFixedDay.load();
        case Override::Running: {
            const std::int64_t now = runningNow();
            return static_cast<DateSerial>((now - msOfDay(now)) / kMsPerDay);
        }
        case Override::None:
            break;
    }
    const std::tm local = localTime(std::time(nullptr));
    return encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setTodayOverride(DateSerial serial) noexcept {
    gFixedDay.store(serial);
    gOverride.store(Override::Fixed);
}

void setRunningClock(DateSerial day, std::int32_t msOfDay) noexcept {
    gRunningStart.store(std::int64_t{day} * kMsPerDay + msOfDay);
    gRunningSince.store(steadyMs());
    gOverride.store(Override::Running);
}

void clearTodayOverride() noexcept {
    gOverride.store(Override::None);
}

void setSteadyClockForTests(SteadyClock clock) noexcept {
    gSteadyClock.store(clock);
}

std::int64_t msUntilNextMidnight() {
    switch (gOverride.load()) {
        case Override::Fixed:
            return kMsPerDay;  // a fixed day never ends
        case Override::Running:
            return kMsPerDay - msOfDay(runningNow());
        case Override::None:
            break;
    }
    // mktime counts the day's real length, also on the days the clocks change.
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm next = localTime(t);
    next.tm_mday += 1;
    next.tm_hour = next.tm_min = next.tm_sec = 0;
    next.tm_isdst = -1;
    const auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&next));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(midnight - now).count();
    return ms < 1 ? 1 : ms;
}

std::int64_t realTimeMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string utcTimestamp() {
    const std::tm utc = utcTime(std::time(nullptr));
    std::array<char, 32> buf{};
    std::strftime(buf.data(), buf.size(), "%Y%m%dT%H%M%SZ", &utc);
    return buf.data();
}

}  // namespace tagweiser::platform
