#include "calendar/bridge_days.hpp"

#include <array>

namespace tagweiser {
namespace {

constexpr int kLongestBridge = 4;

// The year before, the year and the year after, so the free blocks around a bridge can
// reach across the turn of the year.  Days outside 1..9999 are not free.
class FreeDays {
  public:
    explicit FreeDays(const HolidayYear& year)
        : year_(year),
          before_(neighbour(year.year() - 1, year.state())),
          after_(neighbour(year.year() + 1, year.state())) {}

    bool isFree(DateSerial d) const {
        const HolidayYear* y = yearOf(d);
        return y != nullptr && y->isFree(dayIndex(*y, d));
    }
    // The name of a full public holiday, empty for any other day.
    std::string_view holidayName(DateSerial d) const {
        const HolidayYear* y = yearOf(d);
        if (y == nullptr || y->holiday(dayIndex(*y, d)) != Holiday::Yes) return {};
        return name(y->kind(dayIndex(*y, d)));
    }

  private:
    static std::optional<HolidayYear> neighbour(int year, std::optional<State> state) {
        if (year < kMinYear || year > kMaxYear) return std::nullopt;
        return HolidayYear(year, state);
    }
    static int dayIndex(const HolidayYear& y, DateSerial d) {
        return static_cast<int>(d - y.firstDay()) + 1;
    }
    const HolidayYear* yearOf(DateSerial d) const {
        const std::array<const HolidayYear*, 3> years = {before_ ? &*before_ : nullptr, &year_,
                                                         after_ ? &*after_ : nullptr};
        for (const HolidayYear* y : years)
            if (y != nullptr && d >= y->firstDay() && d < y->firstDay() + y->dayCount()) return y;
        return nullptr;
    }

    const HolidayYear& year_;
    std::optional<HolidayYear> before_, after_;
};

}  // namespace

std::vector<Bridge> bridgeDays(int year, std::optional<State> state) {
    return bridgeDays(HolidayYear(year, state));  // DateError outside 1..9999
}

std::vector<Bridge> bridgeDays(const HolidayYear& year) {
    std::vector<Bridge> bridges;
    if (year.year() < kFirstBridgeYear) return bridges;
    const FreeDays days(year);
    const DateSerial jan1 = year.firstDay(), end = jan1 + year.dayCount();
    for (DateSerial d = jan1; d < end; ++d) {
        if (days.isFree(d) || !days.isFree(d - 1)) continue;  // not the start of a run
        DateSerial last = d;
        while (!days.isFree(last + 1) && last < kMaxSerial) ++last;  // weekends bound it
        if (last - d + 1 > kLongestBridge || !days.isFree(last + 1)) {
            d = last;
            continue;
        }
        Bridge b;
        b.first = d;
        b.last = last;
        b.freeFrom = d - 1;
        while (days.isFree(b.freeFrom - 1)) --b.freeFrom;
        b.freeTo = last + 1;
        while (days.isFree(b.freeTo + 1)) ++b.freeTo;
        for (DateSerial f = b.freeFrom; f <= b.freeTo; ++f)
            if (const std::string_view n = days.holidayName(f); !n.empty()) b.holidays.push_back(n);
        bridges.push_back(std::move(b));
        d = last;
    }
    return bridges;
}

}  // namespace tagweiser
