// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/free_days.hpp"

#include <array>

namespace tagweiser {
namespace {

std::optional<CalendarYear> neighbour(int year, Scope scope) {
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    return CalendarYear(year, scope);
}

}  // namespace

FreeDays::FreeDays(const CalendarYear& year, bool partlyFree)
    : year_(year),
      before_(neighbour(year.year() - 1, year.scope())),
      after_(neighbour(year.year() + 1, year.scope())),
      partlyFree_(partlyFree) {}

bool FreeDays::isFree(DateSerial d) const {
    const CalendarYear* y = yearOf(d);
    if (y == nullptr) return false;
    const int doy = y->dayIndex(d);
    return y->isFree(doy) || (partlyFree_ && y->holiday(doy) == Holiday::Partly);
}

std::string FreeDays::holidayNames(DateSerial d) const {
    const CalendarYear* y = yearOf(d);
    if (y == nullptr || y->holiday(y->dayIndex(d)) != Holiday::Yes) return {};
    std::string names = y->feastNames(y->dayIndex(d), Holiday::Yes);
    return names.empty() ? y->feastNames(y->dayIndex(d)) : names;
}

const CalendarYear* FreeDays::yearOf(DateSerial d) const {
    const std::array<const CalendarYear*, 3> years = {before_ ? &*before_ : nullptr, &year_,
                                                      after_ ? &*after_ : nullptr};
    for (const CalendarYear* y : years)
        if (y != nullptr && d >= y->firstDay() && d < y->firstDay() + y->dayCount()) return y;
    return nullptr;
}

}  // namespace tagweiser
