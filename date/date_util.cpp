#include "date_util.hpp"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace tagweiser {
namespace {

constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Offset of 1 January by its day of week (index 1 = Sunday): counts days from the
// Monday that opens week 1.
constexpr int kWeekTableA[8] = {0, -1, 0, +1, +2, +3, -3, -2};
// Offset to Thursday less one, by the day of week of the date itself.
constexpr int kWeekTableB[8] = {0, -4, +2, +1, 0, -1, -2, -3};

// Days between 1970-01-01 and 1899-12-30.
constexpr std::int32_t kUnixEpochSerial = 25569;

// Civil-date conversion on the proleptic Gregorian calendar (era-based, exact for
// every year of the supported range).
constexpr std::int32_t daysFromCivil(int y, unsigned m, unsigned d) noexcept {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int32_t>(doe) - 719468;
}

std::atomic<bool> gHasOverride{false};
std::atomic<DateSerial> gOverride{0};

}  // namespace

DateSerial encodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) throw DateError();
    if (day > daysOfMonth(month, static_cast<std::uint16_t>(year))) throw DateError();
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           kUnixEpochSerial;
}

DateRec decodeDate(DateSerial serial) {
    if (serial < kMinSerial || serial > kMaxSerial) throw DateError();
    const std::int32_t z = serial - kUnixEpochSerial + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int y = static_cast<int>(yoe) + era * 400 + (m <= 2);
    return DateRec{static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(m),
                   static_cast<std::uint16_t>(y)};
}

int dayOfWeek(DateSerial serial) noexcept {
    // Serial 1 (31 December 1899) was a Sunday.
    const std::int64_t r = (static_cast<std::int64_t>(serial) - 1) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

DateSerial today() {
    if (gHasOverride.load(std::memory_order_relaxed)) return gOverride.load();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setTodayOverride(DateSerial serial) noexcept {
    gOverride.store(serial);
    gHasOverride.store(true);
}

void clearTodayOverride() noexcept {
    gHasOverride.store(false);
}

DateRec dateToRec(DateSerial serial) {
    return decodeDate(serial);
}

DateSerial recToDate(const DateRec& rec) {
    return encodeDate(pivotYear(rec.year), rec.month, rec.day);
}

std::uint16_t centuryYear(std::uint16_t year) {
    if (year >= 100) return year;
    const int current = decodeDate(today()).year;
    return static_cast<std::uint16_t>(year + current / 100 * 100);
}

int daysOfMonth(int month, std::uint16_t year) {
    if (month < 1 || month > 12) throw DateError();
    if (month == 2 && isLeap(year)) return 29;
    return kMonthLength[month - 1];
}

int dayOfYear(DateSerial serial) {
    const DateRec r = decodeDate(serial);
    int n = r.day;
    for (int m = 1; m < r.month; ++m) n += daysOfMonth(m, r.year);
    return n;
}

int weekOfYear(DateSerial serial) {
    const DateRec r = decodeDate(serial);
    const DateSerial jan1 = encodeDate(r.year, 1, 1);
    const int doy = static_cast<int>(serial - jan1) + 1;
    const int a = doy + kWeekTableA[dayOfWeek(jan1)];
    const int b = doy + kWeekTableB[dayOfWeek(serial)];
    if (a <= 0) return weekOfYear(jan1 - 1);  // before the Monday of week 1
    const int daysInYear = isLeap(r.year) ? 366 : 365;
    if (b < daysInYear) return (a - 1) / 7 + 1;
    return 1;  // the Thursday of this week lies in the next year
}

std::string isoDate(DateSerial serial, bool basic) {
    const DateRec r = decodeDate(serial);
    char buf[24];
    std::snprintf(buf, sizeof buf, basic ? "%04u%02u%02u" : "%04u-%02u-%02u", unsigned{r.year},
                  unsigned{r.month}, unsigned{r.day});
    return buf;
}

}  // namespace tagweiser
