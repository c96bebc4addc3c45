// SPDX-License-Identifier: GPL-3.0-or-later
// The countries whose holidays the program knows: one catalogue file each.
#include <array>

#include "calendar/catalogues.hpp"

namespace tagweiser {
namespace {

// Gathers the countries' catalogues in one constant array and answers questions about their rows.
// catalogues() gives a view of the array, whose order is the order of the countries. holdsIn tests
// the years first and then the condition; areas and status are left to the caller.
constexpr std::array<const Catalogue*, 3> kCatalogues = {&kGermanCatalogue, &kAustrianCatalogue,
                                                         &kSwissCatalogue};

}  // namespace

std::span<const Catalogue* const> catalogues() noexcept {
    return kCatalogues;
}

bool holdsIn(const HolidayRow& row, const YearBasis& year) {
    if (year.year < row.from || year.year > row.to) return false;
    switch (row.when) {
        case Condition::Always:
            return true;
        case Condition::AfterSunday: {
            const KindInfo* k = kindInfo(row.kind);
            const auto day = k != nullptr ? k->rule.dayIn(year) : std::nullopt;
            // Weekday 1 is Sunday. Day 1 is ruled out first, as its eve lies in the year before,
            // which this basis cannot reckon.
            return day && *day > 1 && year.weekdayOf(*day - 1) == 1;
        }
        case Condition::NotAfterMonFri25: {
            const int christmas = year.weekdayOf(year.dayOf(12, 25));
            // 2 is Monday and 6 Friday.
            return christmas != 2 && christmas != 6;
        }
    }
    return true;
}

bool isHolidayKind(DayKind k) noexcept {
    // Filled once, on the first call. A kind with only Named rows, like the federal fast day,
    // stays false.
    static const std::array<bool, 256> holidayKinds = [] {
        std::array<bool, 256> kinds{};
        for (const Catalogue* c : kCatalogues)
            for (const HolidayRow& row : c->holidays)
                if (row.status != Status::Named)
                    kinds[static_cast<std::size_t>(number(row.kind))] = true;
        return kinds;
    }();
    return holidayKinds[static_cast<std::size_t>(number(k))];
}

}  // namespace tagweiser
