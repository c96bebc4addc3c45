// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/leave_plan.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "calendar/bridge_days.hpp"
#include "calendar/day_text.hpp"
#include "calendar/free_days.hpp"

namespace tagweiser {
namespace {

// A plan's score, added up day by day and compared as one number: the free days first,
// then less leave (in half days), then fewer stretches.  The parts stay apart: at most
// 400 free days, 120 half days, 256 stretches.
using Score = std::int32_t;
constexpr Score kFreeDay = 1 << 16;
constexpr Score kHalfDay = 1 << 8;
constexpr Score kStretch = 1;
constexpr Score kNone = std::numeric_limits<Score>::min() / 2;

bool isEve(DateSerial day) {
    const YearMonthDay d = decodeDate(day);
    return d.month == 12 && (d.day == 24 || d.day == 31);
}

// A day as the plan sees it.
struct PlanDay {
    bool free = false;      // a weekend or holiday (no leave needed)
    bool canLeave = false;  // a working day that may be leave
    bool fixed = false;     // leave already
    int cost = 2;           // half days
};

// The states before a day: outside a stretch (after a working day), in a stretch that
// does not count (holds no leave), or in one that counts, with or without leave so far
// and, with a longest stretch, its length.
class States {
  public:
    explicit States(int longest) : longest_(std::max(1, longest)) {}
    int count() const { return 2 + 2 * longest_; }
    static constexpr int kOut = 0, kUncounted = 1;
    int counted(int length, bool hasLeave) const {
        return 2 + 2 * (std::min(length, longest_) - 1) + (hasLeave ? 1 : 0);
    }
    bool isCounted(int s) const { return s >= 2; }
    bool hasLeave(int s) const { return s >= 2 && (s - 2) % 2 == 1; }
    int length(int s) const { return (s - 2) / 2 + 1; }

  private:
    int longest_;
};

}  // namespace

std::string halvesText(int halves) {
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

LayerDays leaveLayer(const LeavePlan& plan) {
    LayerDays layer{Layer::Leave, "Urlaub", "Urlaub", {}, {}};
    for (const LeaveStretch& s : plan.stretches) {
        std::string text = weekdayAndDate(s.firstLeave);
        if (s.lastLeave != s.firstLeave) text += "–" + weekdayAndDate(s.lastLeave);
        text += " · " + leaveDaysText(s.leaveHalves) + " → " + std::to_string(s.freeDays()) +
                " freie Tage";
        layer.spans.push_back({s.firstLeave, s.lastLeave, DayRole::Leave, text});
    }
    return layer;
}

std::string leaveDaysText(int halves) {
    std::string number = halvesText(halves);
    if (const std::size_t point = number.find('.'); point != std::string::npos) number[point] = ',';
    return number + (halves == 2 ? " Urlaubstag" : " Urlaubstage");
}

LeavePlan leavePlanOf(int year, const std::vector<LeaveDay>& leave, Scope scope, bool partlyFree) {
    const CalendarYear days(year, scope);
    const FreeDays free(days, partlyFree);
    std::set<DateSerial> taken, halves;
    for (const LeaveDay& l : leave) {
        taken.insert(l.day);
        if (l.half) halves.insert(l.day);
    }
    const auto off = [&](DateSerial d) { return free.isFree(d) || taken.contains(d); };
    LeavePlan plan;
    plan.leave.assign(taken.begin(), taken.end());
    for (auto it = taken.begin(); it != taken.end();) {
        LeaveStretch s;
        s.freeFrom = *it;
        while (s.freeFrom > kMinSerial && off(s.freeFrom - 1)) --s.freeFrom;
        s.freeTo = *it;
        while (s.freeTo < kMaxSerial && off(s.freeTo + 1)) ++s.freeTo;
        s.firstLeave = *it;
        for (; it != taken.end() && *it <= s.freeTo; ++it) {
            s.lastLeave = *it;
            s.leaveHalves += halves.contains(*it) ? 1 : 2;
        }
        plan.leaveHalves += s.leaveHalves;
        plan.freeDays += s.freeDays();
        plan.stretches.push_back(s);
    }
    return plan;
}

LeavePlan bestLeavePlan(const LeaveRequest& r, Scope scope, const SchoolHolidays* school) {
    if (r.days < 1 || r.days > kMostLeaveDays)
        throw LeaveRequestError("--days nimmt 1 bis " + std::to_string(kMostLeaveDays) +
                                " Tage, nicht " + std::to_string(r.days));
    if (r.from > r.to) throw LeaveRequestError("--from liegt nach --to");
    const CalendarYear days(r.year, scope);  // DateError outside 1..9999
    if (r.from < days.firstDay() || r.to >= days.firstDay() + days.dayCount())
        throw LeaveRequestError("--from und --to liegen im Jahr " + std::to_string(r.year));
    if (r.maxStretch < 0 || r.maxStretch > 366)
        throw LeaveRequestError("--max-stretch nimmt 1 bis 366 Tage");
    requireBridgeYear(scope.area(), r.year);
    const FreeDays free(days, r.partlyFree);
    const std::set<DateSerial> fixed(r.fixed.begin(), r.fixed.end());
    const std::set<DateSerial> blocked(r.blocked.begin(), r.blocked.end());
    int fixedHalves = 0;
    for (const DateSerial d : fixed) {
        if (d < r.from || d > r.to)
            throw LeaveRequestError("der " + dottedDate(d) + " (--fixed) liegt nicht zwischen " +
                                    dottedDate(r.from) + " und " + dottedDate(r.to));
        if (free.isFree(d))
            throw LeaveRequestError("der " + dottedDate(d) + " (--fixed) ist kein Arbeitstag");
        if (blocked.contains(d))
            throw LeaveRequestError("der " + dottedDate(d) + " ist zugleich --fixed und --blocked");
        fixedHalves += r.halfDays && isEve(d) ? 1 : 2;
    }
    const int budget = 2 * r.days;
    if (fixedHalves > budget)
        throw LeaveRequestError("die festen Urlaubstage (" + halvesText(fixedHalves) +
                                ") sind mehr als --days " + std::to_string(r.days));
    if (r.inSchoolHolidays) {
        if (!scope.state())
            throw LeaveRequestError("--in-school-holidays braucht ein Bundesland (--state)");
        if (school == nullptr) throw DateError("die Schulferien sind nicht bekannt");
        for (int y = decodeDate(r.from).year; y <= decodeDate(r.to).year; ++y)
            requireKnownSchoolYear(*school, *scope.state(), y);
    }

    // The days looked at: the range and the free days that run on from its ends.
    DateSerial lo = r.from, hi = r.to;
    while (lo > kMinSerial && free.isFree(lo - 1)) --lo;
    while (hi < kMaxSerial && free.isFree(hi + 1)) ++hi;
    const int n = hi - lo + 1;
    std::vector<PlanDay> plan(static_cast<std::size_t>(n));
    bool anyLeave = !fixed.empty();
    for (int i = 0; i < n; ++i) {
        const DateSerial d = lo + i;
        PlanDay& p = plan[static_cast<std::size_t>(i)];
        p.free = free.isFree(d);
        p.fixed = fixed.contains(d);
        p.canLeave = !p.free && d >= r.from && d <= r.to && !blocked.contains(d) &&
                     (!r.inSchoolHolidays || !school->between(d, d).empty());
        p.cost = r.halfDays && isEve(d) ? 1 : 2;
        anyLeave = anyLeave || p.canLeave;
    }
    if (!anyLeave)
        throw DateError("zwischen " + dottedDate(r.from) + " und " + dottedDate(r.to) +
                        " kann kein Tag Urlaub sein");

    // From the last day back: the best score of the days from i on, for each half day of
    // leave used before and each state, and the choice that gets it (ties go to leave,
    // which makes the plan the earliest of the best).
    enum Choice : std::uint8_t { kInvalid, kLeave, kPlain, kUncounted };
    const States states(r.maxStretch > 0 ? std::min(r.maxStretch, n + 1) : 1);
    const int stateCount = states.count(), width = budget + 1;
    // The index of a budget used and a state in a day's table.
    const auto at = [stateCount](int used, int state) {
        return static_cast<std::size_t>(used) * static_cast<std::size_t>(stateCount) +
               static_cast<std::size_t>(state);
    };
    std::vector<Score> next(at(width, 0), 0), current(next.size());
    for (int u = 0; u < width; ++u)
        for (int s = 0; s < stateCount; ++s)
            if (states.isCounted(s) && !states.hasLeave(s))
                next[at(u, s)] = kNone;  // no leave in it
    std::vector<std::uint8_t> choice(static_cast<std::size_t>(n) * next.size(), kInvalid);
    const bool limited = r.maxStretch > 0;
    for (int i = n - 1; i >= 0; --i) {
        const PlanDay& p = plan[static_cast<std::size_t>(i)];
        for (int u = 0; u < width; ++u) {
            for (int s = 0; s < stateCount; ++s) {
                Score best = kNone;
                std::uint8_t how = kInvalid;
                const auto consider = [&](Score gain, int used, int to, std::uint8_t what) {
                    const Score rest = next[at(used, to)];
                    if (rest == kNone || gain + rest <= best) return;
                    best = gain + rest;
                    how = what;
                };
                // The day free: as leave, or as the weekend or holiday it is.
                const auto asFree = [&](bool leave, int used, Score cost, std::uint8_t what) {
                    if (s == States::kOut) {
                        consider(kFreeDay - kStretch - cost, used, states.counted(1, leave), what);
                    } else if (states.isCounted(s)) {
                        if (limited && states.length(s) + 1 > r.maxStretch) return;
                        consider(kFreeDay - cost, used,
                                 states.counted(limited ? states.length(s) + 1 : 1,
                                                leave || states.hasLeave(s)),
                                 what);
                    } else if (!leave) {
                        consider(0, used, States::kUncounted, what);
                    }
                };
                if ((p.canLeave || p.fixed) && u + p.cost <= budget)
                    asFree(true, u + p.cost, p.cost * kHalfDay, kLeave);
                if (!p.fixed) {
                    if (p.free) {
                        asFree(false, u, 0, kPlain);
                        if (s == States::kOut) consider(0, u, States::kUncounted, kUncounted);
                    } else if (!(states.isCounted(s) && !states.hasLeave(s))) {
                        consider(0, u, States::kOut, kPlain);  // a working day
                    }
                }
                current[at(u, s)] = best;
                choice[static_cast<std::size_t>(i) * next.size() + at(u, s)] = how;
            }
        }
        std::swap(next, current);
    }
    if (next[States::kOut] == kNone)
        throw DateError(
            "kein Plan möglich: die festen Urlaubstage machen eine Strecke länger "
            "als --max-stretch " +
            std::to_string(r.maxStretch));

    // Forward along the choices.
    std::vector<LeaveDay> leave;
    int u = 0, s = States::kOut;
    for (int i = 0; i < n; ++i) {
        const PlanDay& p = plan[static_cast<std::size_t>(i)];
        const std::uint8_t how = choice[static_cast<std::size_t>(i) * next.size() + at(u, s)];
        const bool isLeave = how == kLeave;
        if (isLeave) {
            leave.push_back({lo + i, p.cost == 1});
            u += p.cost;
        }
        if (how == kUncounted || (!isLeave && p.free && s == States::kUncounted)) {
            s = States::kUncounted;
        } else if (isLeave || p.free) {
            const int length = states.isCounted(s) && limited ? states.length(s) + 1 : 1;
            s = states.counted(length, isLeave || (states.isCounted(s) && states.hasLeave(s)));
        } else {
            s = States::kOut;
        }
    }
    return leavePlanOf(r.year, leave, scope, r.partlyFree);
}

}  // namespace tagweiser
