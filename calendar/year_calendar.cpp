#include "calendar/year_calendar.hpp"

namespace tagweiser {

YearCalendar::YearCalendar(int year, std::optional<State> state) : calendar_(year), state_(state) {
    if (state_) holidays_ = stateHolidays(calendar_, *state_);
}

DayInfo YearCalendar::infoAt(DateSerial jan1, int doy) const {
    const auto i = static_cast<std::size_t>(doy);
    DayInfo info(jan1 + doy - 1, calendar_.kindAt(doy));
    // A holiday of the state replaces a plain Sunday or a day that is not work-free.
    if (holidays_.ownKinds[i] != DayKind::None) info.kind = holidays_.ownKinds[i];
    info.holiday = holidays_.holidays[i];
    info.where = holidays_.whereText(doy);
    return info;
}

DayInfo YearCalendar::dayInfo(DateSerial date) const {
    const DateSerial jan1 = encodeDate(year(), 1, 1);
    if (date < jan1 || decodeDate(date).year != year()) throw DateError();
    return infoAt(jan1, static_cast<int>(date - jan1) + 1);
}

}  // namespace tagweiser
