// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "calendar/calendar_year.hpp"

namespace tagweiser {
namespace {

struct Case {
    const char* state;
    int y, m, d;
    Holiday holiday;
    const char* name;  // of the day, as the feast line shows it ("" for none)
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.state << " " << c.y << "-" << c.m << "-" << c.d;
}

class StateHolidayCase : public ::testing::TestWithParam<Case> {};

TEST_P(StateHolidayCase, IsWhatTheLawSays) {
    const Case& c = GetParam();
    const auto state = areaFromCode(c.state);
    ASSERT_TRUE(state);
    const CalendarYear year(c.y, Scope::of(*state));
    const int doy = year.dayIndex(encodeDate(c.y, c.m, c.d));
    EXPECT_EQ(year.holiday(doy), c.holiday);
    EXPECT_EQ(isFeast(year.kind(doy)) ? name(year.kind(doy)) : "", std::string_view(c.name));
    EXPECT_EQ(year.where(doy).empty(), c.holiday != Holiday::Partly);
}

constexpr Holiday Y = Holiday::Yes, N = Holiday::No, P = Holiday::Partly, U = Holiday::Unknown;

INSTANTIATE_TEST_SUITE_P(
    Edges, StateHolidayCase,
    ::testing::Values(
        // The rules begin on 3 October 1990.
        Case{"BY", 1990, 10, 2, U, ""}, Case{"BY", 1990, 10, 3, Y, "Dt.Einheit"},
        Case{"NW", 1989, 12, 25, U, "1.Weihnachtstag"},
        Case{"SN", 1990, 10, 31, Y, "Reformationstag"},
        // Repentance Day: everywhere until 1994, then Saxony alone; the Wednesday before
        // 23 November, also when 23 November is a Wednesday (2022: the 16th) or a
        // Thursday (2023: the 22nd).
        Case{"HH", 1994, 11, 16, Y, "Buß- und Bettag"}, Case{"HH", 1995, 11, 22, N, ""},
        Case{"SN", 1995, 11, 22, Y, "Buß- und Bettag"},
        Case{"SN", 2022, 11, 16, Y, "Buß- und Bettag"}, Case{"SN", 2022, 11, 23, N, ""},
        Case{"SN", 2023, 11, 22, Y, "Buß- und Bettag"},
        // Reformation Day: the new states from 1990, every state in 2017, four more from 2018.
        Case{"BY", 2016, 10, 31, N, ""}, Case{"BY", 2017, 10, 31, Y, "Reformationstag"},
        Case{"BY", 2018, 10, 31, N, ""}, Case{"NI", 2017, 10, 31, Y, "Reformationstag"},
        Case{"NI", 2018, 10, 31, Y, "Reformationstag"}, Case{"HB", 2016, 10, 31, N, ""},
        Case{"TH", 2021, 10, 31, Y, "Reformationstag"},  // a Sunday: the holiday's name
        // Women's Day in Berlin from 2019 and in Mecklenburg-Vorpommern from 2023.
        Case{"BE", 2018, 3, 8, N, ""}, Case{"BE", 2019, 3, 8, Y, "Frauentag"},
        Case{"MV", 2022, 3, 8, N, ""}, Case{"MV", 2023, 3, 8, Y, "Frauentag"},
        Case{"BB", 2023, 3, 8, N, ""},
        // World Children's Day in Thuringia from 2019; Berlin's one-off 8 May.
        Case{"TH", 2018, 9, 20, N, ""}, Case{"TH", 2019, 9, 20, Y, "Weltkindertag"},
        Case{"BE", 2020, 5, 8, Y, "Tag der Befreiung"}, Case{"BE", 2021, 5, 8, N, ""},
        Case{"BE", 2025, 5, 8, Y, "Tag der Befreiung"}, Case{"BB", 2020, 5, 8, N, ""},
        // Epiphany in Saxony-Anhalt from 1993, by its law of 1992; not a holiday in
        // Berlin, but named.
        Case{"ST", 1992, 1, 6, N, "Hl. 3 Könige"}, Case{"ST", 1993, 1, 6, Y, "Hl. 3 Könige"},
        Case{"BE", 2024, 1, 6, N, "Hl. 3 Könige"},
        // Holidays of parts of a state.
        Case{"BY", 2024, 8, 15, P, "Mariä Himmelf."}, Case{"SL", 2024, 8, 15, Y, "Mariä Himmelf."},
        Case{"BY", 2024, 8, 8, P, "Augsburger Friedensfest"}, Case{"BW", 2024, 8, 8, N, ""},
        Case{"SN", 2024, 5, 30, P, "Fronleichnam"}, Case{"TH", 2024, 5, 30, P, "Fronleichnam"},
        Case{"HE", 2024, 5, 30, Y, "Fronleichnam"}, Case{"HB", 2024, 5, 30, N, "Fronleichnam"},
        // Easter and Whit Sunday: named by Brandenburg's law; in Hesse every Sunday is a
        // legal holiday.
        Case{"BB", 2024, 3, 31, Y, "Ostersonntag"}, Case{"HE", 2024, 5, 19, Y, "Pfingsten"},
        Case{"BY", 2024, 3, 31, N, "Ostersonntag"},
        // Days that are no holiday anywhere keep their names.
        Case{"BW", 2024, 12, 24, N, "Heiligabend"}, Case{"NW", 2024, 2, 12, N, "Rosenmontag"},
        Case{"BW", 2024, 11, 1, Y, "Allerheiligen"}, Case{"HH", 2024, 11, 1, N, "Allerheiligen"},
        // Two on one day: Ascension on 1 May keeps the table's name; Women's Day on an
        // Ash Wednesday (2079) takes the day.
        Case{"BE", 2008, 5, 1, Y, "1.Mai"}, Case{"BE", 2079, 3, 8, Y, "Frauentag"},
        Case{"BY", 2079, 3, 8, N, "Aschermittwoch"},
        // Beyond the last Easter of the table only the fixed holidays remain.
        Case{"BY", 2200, 1, 6, Y, "Hl. 3 Könige"}, Case{"BY", 2200, 12, 26, Y, "2.Weihnachtstag"}));

// The Wednesday before 23 November, from std::chrono, for every year.
TEST(StateHolidays, RepentanceDayIsTheWednesdayBefore23NovemberInEveryYear) {
    using namespace std::chrono;
    for (int y = kMinYear; y <= kMaxYear; ++y) {
        int day = 22;
        while (weekday(sys_days(year(y) / November / day)) != Wednesday) --day;
        ASSERT_EQ(dayOfFeast(y, DayKind::RepentanceDay), dayOfYear(encodeDate(y, 11, day))) << y;
    }
}

// Every day of a year: with a state, the holidays are a subset of the marked days, and
// a state changes the names only where it adds its own holidays or named days.
TEST(StateHolidays, AStateAddsToTheCalendarWithoutTakingAway) {
    for (const Country c : kCountries) {
        for (const State s : statesOf(c)) {
            for (int y : {1990, 1995, 2017, 2024, 2199, 2200, 1200}) {
                const CalendarYear withState(y, Scope::of(s));
                const WorkingCalendar table(y);
                for (int doy = 1; doy <= withState.dayCount(); ++doy) {
                    const Holiday h = withState.holiday(doy);
                    if (h == Holiday::Yes || h == Holiday::Partly) {
                        EXPECT_TRUE(isFeast(withState.kind(doy)))
                            << code(s) << " " << y << " " << doy;
                    }
                    if (withState.kind(doy) != withState.tableKind(doy)) {
                        EXPECT_TRUE(h != Holiday::No ||
                                    withState.kind(doy) == DayKind::FederalFastDay)
                            << code(s) << " " << y << " " << doy;
                    }
                    // The table's feasts stay, the state's own come on top.
                    const DayKind k = table.kindAt(doy);
                    if (!isFeast(k) || withState.tableKind(doy) != k) continue;
                    const auto feasts = withState.feasts(doy);
                    EXPECT_TRUE(std::any_of(feasts.begin(), feasts.end(),
                                            [&](const Feast& g) { return g.kind == k; }))
                        << code(s) << " " << y << " " << doy;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tagweiser
