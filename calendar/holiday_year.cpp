#include "calendar/holiday_year.hpp"

namespace tagweiser {
namespace {

bool isHoliday(Holiday h) {
    return h == Holiday::Yes || h == Holiday::Partly;
}

}  // namespace

HolidayYear::HolidayYear(int year, std::optional<State> state)
    : year_(year), state_(state), days_(isLeap(year) ? 366 : 365), jan1_(encodeDate(year, 1, 1)) {
    const WorkingCalendar calendar(year);
    for (int doy = 1; doy <= days_; ++doy) kind_[at(doy)] = calendar.kindAt(doy);
    const auto take = [&](const StateHolidays& s, int doy) {
        if (s.ownKinds[at(doy)] != DayKind::None) kind_[at(doy)] = s.ownKinds[at(doy)];
    };
    if (state) {
        stateDays_ = stateHolidays(calendar, *state);
        for (int doy = 1; doy <= days_; ++doy) {
            holiday_[at(doy)] = stateDays_.holidays[at(doy)];
            take(stateDays_, doy);
        }
        return;
    }
    std::array<std::uint8_t, 367> fully{};  // states where the day is a full holiday
    for (State s : kAllStates) {
        const StateHolidays h = stateHolidays(calendar, s);
        for (int doy = 1; doy <= days_; ++doy) {
            const Holiday d = h.holidays[at(doy)];
            if (d == Holiday::Unknown) continue;
            if (d == Holiday::Yes) ++fully[at(doy)];
            if (isHoliday(d)) {
                keptBy_[at(doy)] =
                    static_cast<std::uint16_t>(keptBy_[at(doy)] | (1U << static_cast<unsigned>(s)));
                take(h, doy);
            }
        }
        if (s == kAllStates.front())
            for (int doy = 1; doy <= days_; ++doy)
                holiday_[at(doy)] =
                    h.holidays[at(doy)] == Holiday::Unknown ? Holiday::Unknown : Holiday::No;
    }
    for (int doy = 1; doy <= days_; ++doy) {
        if (fully[at(doy)] == kAllStates.size())
            holiday_[at(doy)] = Holiday::Yes;
        else if (keptBy_[at(doy)] != 0)
            holiday_[at(doy)] = Holiday::Partly;
    }
}

bool HolidayYear::isFree(int dayOfYear) const noexcept {
    const int dow = dayOfWeek(jan1_ + dayOfYear - 1);
    return dow == 1 || dow == 7 || holiday(dayOfYear) == Holiday::Yes;
}

std::string HolidayYear::where(int dayOfYear) const {
    if (holiday(dayOfYear) != Holiday::Partly) return {};
    if (state_) return std::string(stateDays_.whereText(dayOfYear));
    std::string codes;
    for (State s : kAllStates) {
        if (((static_cast<unsigned>(keptBy_[at(dayOfYear)]) >> static_cast<unsigned>(s)) & 1U) == 0)
            continue;
        if (!codes.empty()) codes += ", ";
        codes += code(s);
    }
    return codes;
}

}  // namespace tagweiser
