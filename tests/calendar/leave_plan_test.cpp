// SPDX-License-Identifier: GPL-3.0-or-later
// The leave planner against an exhaustive search: every set of leave days within the
// budget is tried, its stretches found by walking the days, and the best kept by the
// same order (free days, less leave, fewer stretches, the earliest); for whole years
// with up to three days and for short ranges with up to eight, with every option.
#include "calendar/leave_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "date/iso8601.hpp"
#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

// Runs bestLeavePlan and a brute-force search on the same LeaveRequest and expects the same leave
// days, free days, half days and stretches from both. naturallyFree supplies the calendar,
// exhaustive marks and unmarks leave days on top of it, and better settles which set is kept. The
// request builders work by value, so a case in the tables differs from a plain range just in what
// its lambda changes. Separate tests cover refused requests, requests without a plan and a stretch
// that crosses the year's end.
DateSerial d(int y, int m, int day) {
    return encodeDate(y, m, day);
}

// A day off by the calendar: weekends and full holidays of the day's own year.
bool naturallyFree(DateSerial day, Scope scope, bool partlyFree) {
    // The year comes from the day, not from the request: 1 January 2028 next to a range in 2027 is
    // looked up in the calendar of 2028.
    const int year = decodeDate(day).year;
    // A day outside the supported years counts as a working day, so no CalendarYear is built for
    // it and a stretch ends there.
    if (year < kMinYear || year > kMaxYear) return false;
    const CalendarYear y(year, scope);
    const int doy = y.dayIndex(day);
    const int dow = dayOfWeek(day);
    return dow == 1 || dow == 7 || y.holiday(doy) == Holiday::Yes ||
           (partlyFree && y.holiday(doy) == Holiday::Partly);
}

// Score and days of one leave set. halves counts half days of leave, so a full day is 2; leave is
// in ascending order, which better needs.
struct Found {
    int freeDays = 0, halves = 0, stretches = 0;
    std::vector<DateSerial> leave;
};

// Whether a beats b in the planner's order.
bool better(const Found& a, const Found& b) {
    if (a.freeDays != b.freeDays) return a.freeDays > b.freeDays;
    if (a.halves != b.halves) return a.halves < b.halves;
    if (a.stretches != b.stretches) return a.stretches < b.stretches;
    // The earliest: at the first day only one of them takes, that one.
    std::vector<DateSerial> onlyA, onlyB;
    // set_difference needs both lists sorted. With 3 and 7 May against 3 and 10 May, onlyA is 7
    // May and onlyB is 10 May, so a wins.
    std::set_difference(a.leave.begin(), a.leave.end(), b.leave.begin(), b.leave.end(),
                        std::back_inserter(onlyA));
    std::set_difference(b.leave.begin(), b.leave.end(), a.leave.begin(), a.leave.end(),
                        std::back_inserter(onlyB));
    // Equal sets leave both lists empty and do not beat each other, so the set found first stays.
    if (onlyA.empty()) return false;
    return onlyB.empty() || onlyA.front() < onlyB.front();
}

// Gives no value when the fixed days alone already break maxStretch; otherwise at least the set of
// just the fixed days, possibly empty, is found. school must point to something when
// r.inSchoolHolidays is set.
std::optional<Found> exhaustive(const LeaveRequest& r, Scope scope, const SchoolHolidays* school) {
    // The free days near the range, looked up once.
    const DateSerial lo = r.from - 40, hi = r.to + 40;
    // Indexed by x - lo. The 40 days on either side let a stretch grow past the range. The lookups
    // have no bounds check, so the fixed days must lie in this window and a run of free days must
    // end inside it.
    std::vector<bool> free(static_cast<std::size_t>(hi - lo + 1));
    for (DateSerial x = lo; x <= hi; ++x)
        free[static_cast<std::size_t>(x - lo)] = naturallyFree(x, scope, r.partlyFree);
    const auto isFree = [&](DateSerial x) { return free[static_cast<std::size_t>(x - lo)]; };
    const auto cost = [&](DateSerial x) {
        const YearMonthDay ymd = decodeDate(x);
        // In halves: 2 for a full day, 1 for 24 and 31 December when halfDays is set. The budget
        // is 2 * r.days, so six days are 12 halves.
        return r.halfDays && ymd.month == 12 && (ymd.day == 24 || ymd.day == 31) ? 1 : 2;
    };
    std::vector<DateSerial> candidates;
    for (DateSerial x = r.from; x <= r.to; ++x) {
        // Fixed days are already in chosen; as candidates they would be taken and paid for a
        // second time.
        if (isFree(x) || std::count(r.fixed.begin(), r.fixed.end(), x) != 0) continue;
        if (std::count(r.blocked.begin(), r.blocked.end(), x) != 0) continue;
        if (r.inSchoolHolidays && school->between(x, x).empty()) continue;
        candidates.push_back(x);
    }
    std::optional<Found> best;
    std::vector<DateSerial> chosen(r.fixed.begin(), r.fixed.end());
    int fixedHalves = 0;
    // Fixed days use up budget too: with 7 days and one full fixed day, walk starts at 2 of 14
    // halves.
    for (const DateSerial x : r.fixed) fixedHalves += cost(x);
    std::vector<bool> taken(free.size());
    const auto mark = [&](DateSerial x, bool on) { taken[static_cast<std::size_t>(x - lo)] = on; };
    const auto off = [&](DateSerial x) {
        return isFree(x) || taken[static_cast<std::size_t>(x - lo)];
    };
    for (const DateSerial x : chosen) mark(x, true);
    // A fixed day sits at the front of chosen whatever its date, so evaluate then sorts a copy.
    // chosen itself must keep its order, because walk takes back its last element.
    const bool sorted = r.fixed.empty();  // the candidates are taken in date order
    std::vector<DateSerial> leave;
    const auto evaluate = [&](int halves) {
        if (!sorted) {
            leave = chosen;
            std::sort(leave.begin(), leave.end());
        }
        const std::vector<DateSerial>& days = sorted ? chosen : leave;
        Found f{0, halves, 0, {}};
        DateSerial coveredTo = kMinSerial;
        for (const DateSerial x : days) {
            // A leave day inside a stretch already counted adds nothing: 3 and 4 May 2027 in
            // Bavaria both lie in 1 to 4 May, which is four free days and one stretch.
            if (x <= coveredTo) continue;
            DateSerial a = x, b = x;
            while (off(a - 1)) --a;
            while (off(b + 1)) ++b;
            // One stretch that is too long rejects the whole set. Further leave days cannot
            // shorten it, so the larger sets built on this one fail as well.
            if (r.maxStretch > 0 && b - a + 1 > r.maxStretch) return;
            f.freeDays += b - a + 1;
            ++f.stretches;
            coveredTo = b;
        }
        if (best && (f.freeDays < best->freeDays ||
                     (f.freeDays == best->freeDays && f.halves > best->halves)))
            return;  // worse without looking at the days
        // The days are copied just for sets that at least tie on free days and halves; better then
        // needs them for the date order.
        f.leave = days;
        if (!best || better(f, *best)) best = std::move(f);
    };
    const std::function<void(std::size_t, int)> walk = [&](std::size_t next, int halves) {
        // Each call scores its own set before extending it, so sets below the budget take part
        // too, beginning with the fixed days alone.
        evaluate(halves);
        for (std::size_t i = next; i < candidates.size(); ++i) {
            // Skips instead of stopping: with 11 of 12 halves used a full day no longer fits, but
            // a later 31 December at one half does.
            if (halves + cost(candidates[i]) > 2 * r.days) continue;
            chosen.push_back(candidates[i]);
            mark(candidates[i], true);
            walk(i + 1, halves + cost(candidates[i]));
            // taken and chosen are shared by all levels of the recursion, so both are put back
            // before the next candidate is tried.
            mark(candidates[i], false);
            chosen.pop_back();
        }
    };
    walk(0, fixedHalves);
    return best;
}

struct PlanCase {
    const char* what;
    const char* area;  // "" for Germany as a whole
    LeaveRequest request;
};
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.what;
}

Scope scopeOf(const char* area) {
    return *area == '\0' ? Scope::nationwide() : Scope::of(test::state(area));
}

LeaveRequest wholeYear(int year, int days) {
    LeaveRequest r;
    r.year = year;
    r.from = d(year, 1, 1);
    r.to = d(year, 12, 31);
    r.days = days;
    return r;
}

LeaveRequest range(DateSerial from, DateSerial to, int days) {
    LeaveRequest r;
    r.year = decodeDate(from).year;
    r.from = from;
    r.to = to;
    r.days = days;
    return r;
}

// Takes the request by value and returns the changed copy, so a case with extra options is a
// single expression in the tables.
template <typename F>
LeaveRequest with(LeaveRequest r, F change) {
    change(r);
    return r;
}

class LeavePlanner : public ::testing::TestWithParam<PlanCase> {};
TEST_P(LeavePlanner, FindsWhatAnExhaustiveSearchFinds) {
    const PlanCase& c = GetParam();
    const Scope scope = scopeOf(c.area);
    std::optional<SchoolHolidays> school;
    // Needs a scope with a state. school outlives both calls below, which get a pointer into it.
    if (c.request.inSchoolHolidays) school = austrianSchoolHolidays(*scope.state());
    const LeavePlan plan = bestLeavePlan(c.request, scope, school ? &*school : nullptr);
    const std::optional<Found> want = exhaustive(c.request, scope, school ? &*school : nullptr);
    ASSERT_TRUE(want);
    // ISO text instead of serials, so a failed comparison shows readable dates.
    std::vector<std::string> got, wanted;
    for (const DateSerial x : plan.leave) got.push_back(isoDate(x));
    for (const DateSerial x : want->leave) wanted.push_back(isoDate(x));
    EXPECT_EQ(wanted, got);
    EXPECT_EQ(want->freeDays, plan.freeDays);
    EXPECT_EQ(want->halves, plan.leaveHalves);
    EXPECT_EQ(want->stretches, static_cast<int>(plan.stretches.size()));
}
// About 250 working days taken three at a time are some 2.6 million sets, so one more day of
// budget here makes the search very much longer.
INSTANTIATE_TEST_SUITE_P(
    WholeYears, LeavePlanner,
    ::testing::Values(PlanCase{"Bavaria 2027, one day", "BY", wholeYear(2027, 1)},
                      PlanCase{"Bavaria 2027, three days", "BY", wholeYear(2027, 3)},
                      PlanCase{"Berlin 2024, two days", "BE", wholeYear(2024, 2)},
                      PlanCase{"Vienna 2030, three days", "AT-9", wholeYear(2030, 3)},
                      PlanCase{"Zürich 2026, two days", "CH-ZH", wholeYear(2026, 2)},
                      PlanCase{"Germany 2025, three days", "", wholeYear(2025, 3)},
                      PlanCase{
                          "Saxony 2028, partial holidays free", "SN",
                          with(wholeYear(2028, 2), [](LeaveRequest& r) { r.partlyFree = true; })}));
// Short ranges bear larger budgets: 14 to 31 December 2026 in Hesse has 13 working days, and up to
// eight of them make 7,099 sets.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LeavePlanner,
    ::testing::Values(PlanCase{"Christmas, half days", "BY",
                               with(range(d(2027, 12, 13), d(2027, 12, 31), 6),
                                    [](LeaveRequest& r) { r.halfDays = true; })},
                      PlanCase{"Christmas 2026 into the new year", "HE",
                               range(d(2026, 12, 14), d(2026, 12, 31), 8)},
                      PlanCase{"Easter with a fixed and a blocked day", "NW",
                               with(range(d(2027, 3, 15), d(2027, 4, 9), 7),
                                    [](LeaveRequest& r) {
                                        // The one fixed day in these tables, so this case alone
                                        // reaches the sorting branch of evaluate: 31 March stands
                                        // in chosen ahead of, say, 22 March.
                                        r.fixed = {d(2027, 3, 31)};
                                        r.blocked = {d(2027, 3, 25), d(2027, 4, 6)};
                                    })},
                      PlanCase{"May, no stretch over five days", "BY",
                               with(range(d(2027, 4, 26), d(2027, 5, 31), 8),
                                    [](LeaveRequest& r) { r.maxStretch = 5; })},
                      PlanCase{"Vienna's summer, only in the school holidays", "AT-9",
                               with(range(d(2027, 6, 21), d(2027, 7, 16), 6),
                                    [](LeaveRequest& r) { r.inSchoolHolidays = true; })},
                      PlanCase{"the Assumption, partial in Bavaria, as a free day", "BY",
                               with(range(d(2026, 8, 3), d(2026, 8, 28), 5),
                                    [](LeaveRequest& r) { r.partlyFree = true; })},
                      PlanCase{"a short week, more days than it has", "CH-GE",
                               range(d(2027, 9, 6), d(2027, 9, 17), 8)}));

struct Refusal {
    const char* what;
    LeaveRequest request;
    std::string message;
};
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.what;
}
class LeaveRequests : public ::testing::TestWithParam<Refusal> {};
TEST_P(LeaveRequests, AreRefusedSayingWhy) {
    try {
        // An exception of an unrelated type is not caught below and fails the test as well. The
        // text must match to the letter, with its dates written day first.
        bestLeavePlan(GetParam().request, Scope::of(test::state("BY")));
        FAIL() << "planned";
    } catch (const LeaveRequestError& e) {
        EXPECT_EQ(GetParam().message, e.what());
    }
}
INSTANTIATE_TEST_SUITE_P(
    Bad, LeaveRequests,
    ::testing::Values(
        Refusal{"no days", wholeYear(2027, 0), "--days nimmt 1 bis 60 Tage, nicht 0"},
        Refusal{"from after to", range(d(2027, 5, 1), d(2027, 4, 1), 3), "--from liegt nach --to"},
        Refusal{"a fixed Sunday",
                with(wholeYear(2027, 3), [](LeaveRequest& r) { r.fixed = {d(2027, 5, 2)}; }),
                "der 02.05.2027 (--fixed) ist kein Arbeitstag"},
        Refusal{"fixed and blocked",
                with(wholeYear(2027, 3),
                     [](LeaveRequest& r) { r.fixed = r.blocked = {d(2027, 5, 3)}; }),
                "der 03.05.2027 ist zugleich --fixed und --blocked"},
        Refusal{"more fixed days than days",
                with(wholeYear(2027, 1),
                     [](LeaveRequest& r) {
                         r.fixed = {d(2027, 5, 3), d(2027, 5, 4)};
                     }),
                "die festen Urlaubstage (2) sind mehr als --days 1"},
        Refusal{"a fixed day outside the range",
                with(range(d(2027, 5, 1), d(2027, 5, 31), 2),
                     [](LeaveRequest& r) { r.fixed = {d(2027, 6, 1)}; }),
                "der 01.06.2027 (--fixed) liegt nicht zwischen 01.05.2027 und 31.05.2027"}));

TEST(LeavePlan, NoPlanWhereTheFixedDaysMakeTooLongAStretch) {
    // Friday 7 May after Ascension: four days, longer than three.
    LeaveRequest r = range(d(2027, 5, 3), d(2027, 5, 14), 2);
    r.fixed = {d(2027, 5, 7)};
    r.maxStretch = 3;
    EXPECT_THROW(bestLeavePlan(r, Scope::of(test::state("BY"))), DateError);
    r.blocked = {};
    r.fixed = {};
    r.from = r.to = d(2027, 5, 8);  // a Saturday: no day can be leave
    // exhaustive would accept the empty set with 0 free days here, while the planner has to throw,
    // so such a request cannot be a PlanCase.
    EXPECT_THROW(bestLeavePlan(r, Scope::of(test::state("BY"))), DateError);
}

TEST(LeavePlan, AStretchCountsItsDaysPastTheYearsEnd) {
    // Friday 31 December 2027 reaches into the weekend of 2028.
    const LeavePlan plan =
        leavePlanOf(2027, {{d(2027, 12, 31), true}}, Scope::of(test::state("BY")));
    ASSERT_EQ(1U, plan.stretches.size());
    EXPECT_EQ(d(2028, 1, 2), plan.stretches[0].freeTo);
    // 31 December, 1 January and 2 January. The leave day is passed with true and costs one half.
    EXPECT_EQ(3, plan.freeDays);
    EXPECT_EQ(1, plan.leaveHalves);
    EXPECT_EQ("0.5", halvesText(1));
    EXPECT_EQ("12", halvesText(24));
}

}  // namespace
}  // namespace tagweiser
