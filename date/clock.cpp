#include "date/clock.hpp"

#include <array>
#include <atomic>
#include <ctime>

namespace tagweiser {
namespace {

std::atomic<bool> gHasOverride{false};
std::atomic<DateSerial> gOverride{0};

std::tm localTime(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    return tm;
}

std::tm utcTime(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &t);
#else
    gmtime_r(&t, &tm);
#endif
    return tm;
}

}  // namespace

DateSerial today() {
    if (gHasOverride.load(std::memory_order_relaxed)) return gOverride.load();
    const std::tm local = localTime(std::time(nullptr));
    return encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setTodayOverride(DateSerial serial) noexcept {
    gOverride.store(serial);
    gHasOverride.store(true);
}

void clearTodayOverride() noexcept {
    gHasOverride.store(false);
}

std::string utcTimestamp() {
    const std::tm utc = utcTime(std::time(nullptr));
    std::array<char, 32> buf{};
    std::strftime(buf.data(), buf.size(), "%Y%m%dT%H%M%SZ", &utc);
    return buf.data();
}

}  // namespace tagweiser
