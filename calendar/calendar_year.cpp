// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar_year.hpp"

#include <algorithm>
#include <tuple>

#include "calendar/easter.hpp"

namespace tagweiser {
namespace {

// Whether the country has a kind of the year tables.
bool keeps(Country c, DayKind k) {
    const auto notKept = c.catalogue().notKept;
    return std::find(notKept.begin(), notKept.end(), k) == notKept.end();
}

Holiday holidayOf(Status s) {
    return s == Status::Full ? Holiday::Yes : Holiday::Partly;
}

}  // namespace

void requireCompleteYear(int year) {
    if (year < kFirstEasterYear || year > kLastEasterYear)
        throw DateError("Fest- und Feiertage werden nur für die Jahre " +
                        std::to_string(kFirstEasterYear) + " bis " +
                        std::to_string(kLastEasterYear) + " berechnet");
}

KnownYears knownYears(Country c) noexcept {
    const Catalogue& cat = c.catalogue();
    const bool fromNewYear = cat.firstDay.month == 1 && cat.firstDay.day == 1;
    return {cat.firstDay.year, cat.firstDay.year + (fromNewYear ? 0 : 1), cat.lastYear};
}

void requireKnownHolidays(Area area, int year, bool whole) {
    const Catalogue& cat = area.country().catalogue();
    const KnownYears known = knownYears(area.country());
    const int first = whole ? known.firstWhole : known.first;
    const std::string where = "die Feiertage " + std::string(cat.locative) + " sind ";
    if (year < first)
        throw DateError(where + "erst ab " + std::to_string(first) + " bekannt (" +
                        std::string(cat.firstDayWhy) + ")");
    if (year > known.last)
        throw DateError(where + "nur bis " + std::to_string(known.last) + " bekannt");
}

CalendarYear::CalendarYear(int year, Scope scope)
    : year_(year), scope_(scope), jan1_(encodeDate(year, 1, 1)), days_(isLeap(year) ? 366 : 365) {
    const YearBasis basis = YearBasis::of(year);
    const WorkingCalendar table(basis);
    complete_ = table.easterDayOfYear() != 0;
    const Country country = scope.country();
    for (int doy = 1; doy <= days_; ++doy) {
        DayKind k = table.kindAt(doy);
        if (!keeps(country, k)) k = dayOfWeek(dateAt(doy)) == 1 ? DayKind::Sunday : DayKind::None;
        kind_[at(doy)] = tableKind_[at(doy)] = k;
    }
    feasts_.reserve(48);
    // Every kind the table writes, also where a later one took its day (Ascension on 1
    // May, the 4th Advent on Christmas Eve).
    for (const KindInfo& k : allKinds()) {
        if (k.table == TableMark::None || !marks(k.table, basis, true) || !keeps(country, k.kind))
            continue;
        if (const auto day = k.rule.dayIn(basis); day && *day >= 1 && *day <= days_)
            findOrAdd(*day, k.kind);
    }
    int firstKnown = days_ + 1;  // no holiday known before the country's rules
    const YearMonthDay first = country.catalogue().firstDay;
    if (year >= first.year) {
        firstKnown = year == first.year ? dayIndex(encodeDate(first)) : 1;
        readHolidays(basis, firstKnown);
    }
    settle(firstKnown);
}

Feast& CalendarYear::findOrAdd(int dayOfYear, DayKind kind) {
    for (Feast& f : feasts_)
        if (f.dayOfYear == dayOfYear && f.kind == kind) return f;
    Feast& f = feasts_.emplace_back();
    f.kind = kind;
    f.dayOfYear = static_cast<std::int16_t>(dayOfYear);
    return f;
}

void CalendarYear::readHolidays(const YearBasis& basis, int firstKnown) {
    const auto chosen = scope_.state();
    for (const HolidayRow& row : scope_.country().catalogue().holidays) {
        if (chosen && (row.areas & chosen->bit()) == 0) continue;
        if (!holdsIn(row, basis)) continue;
        const KindInfo* k = kindInfo(row.kind);
        const auto day = k != nullptr ? k->rule.dayIn(basis) : std::nullopt;
        if (!day || *day < firstKnown || *day > days_) continue;
        Feast& f = findOrAdd(*day, row.kind);
        if (row.status == Status::Named) continue;  // a day like any other
        f.schoolFree = f.schoolFree || row.status == Status::SchoolFree;
        const Holiday h = holidayOf(row.status);
        if (chosen) {
            // A full holiday wins over a partial one of another rule.
            if (f.holiday != Holiday::Yes) {
                f.holiday = h;
                f.where = h == Holiday::Partly ? row.where : std::string_view();
            }
            continue;
        }
        // The states' text is kept while every state that keeps the day gives the same
        // one (a day off for the members of some churches).
        if (f.somewhere == 0)
            f.where = row.where;
        else if (f.where != row.where)
            f.where = {};
        f.somewhere |= row.areas;
        if (h == Holiday::Yes) f.fully |= row.areas;
    }
}

void CalendarYear::settle(int firstKnown) {
    const AreaSet every = everyState(scope_.country());
    const auto nationwide = [every](AreaSet fully, AreaSet somewhere) {
        if (fully == every) return Holiday::Yes;
        return somewhere != 0 ? Holiday::Partly : Holiday::No;
    };
    std::array<AreaSet, 367> fully{};
    for (int doy = firstKnown; doy <= days_; ++doy) holiday_[at(doy)] = Holiday::No;
    for (Feast& f : feasts_) {
        const auto d = at(f.dayOfYear);
        if (f.dayOfYear < firstKnown) continue;  // Unknown, as every day before
        if (scope_.state()) {
            if (f.holiday == Holiday::Unknown) f.holiday = Holiday::No;
            if (f.holiday == Holiday::Yes) holiday_[d] = Holiday::Yes;
            if (f.holiday == Holiday::Partly && holiday_[d] != Holiday::Yes)
                holiday_[d] = Holiday::Partly;
        } else {
            f.holiday = nationwide(f.fully, f.somewhere);
            fully[d] |= f.fully;
            somewhere_[d] |= f.somewhere;
        }
    }
    if (scope_.kind() == Scope::Kind::Nationwide)
        for (int doy = firstKnown; doy <= days_; ++doy)
            holiday_[at(doy)] = nationwide(fully[at(doy)], somewhere_[at(doy)]);
    // A holiday names a day whose table kind is none (a plain day, a Sunday, a day that
    // is not work-free), a named day one that the table leaves plain; the table's own
    // holidays keep their names.
    for (const Feast& f : feasts_) {
        DayKind& k = kind_[at(f.dayOfYear)];
        const bool names =
            isHoliday(f.holiday) ? !isHolidayKind(k) : (k == DayKind::None || k == DayKind::Sunday);
        if (names && f.dayOfYear >= firstKnown) k = f.kind;
    }
    // In date order, the day's kind first.
    std::sort(feasts_.begin(), feasts_.end(), [this](const Feast& a, const Feast& b) {
        const auto key = [this](const Feast& f) {
            return std::tuple(f.dayOfYear, f.kind == kind_[at(f.dayOfYear)] ? 0 : 1,
                              number(f.kind));
        };
        return key(a) < key(b);
    });
    std::size_t i = 0;
    for (int doy = 1; doy <= days_ + 1; ++doy) {
        first_[at(doy)] = static_cast<std::uint16_t>(i);
        while (i < feasts_.size() && feasts_[i].dayOfYear == doy) ++i;
    }
}

int CalendarYear::dayIndex(DateSerial day) const {
    const DateSerial doy = day - jan1_ + 1;
    if (doy < 1 || doy > days_) throw DateError();
    return static_cast<int>(doy);
}

std::span<const Feast> CalendarYear::feasts(int dayOfYear) const noexcept {
    if (dayOfYear < 1 || dayOfYear > days_) return {};
    return {feasts_.data() + first_[at(dayOfYear)], feasts_.data() + first_[at(dayOfYear + 1)]};
}

bool CalendarYear::isFree(int dayOfYear) const noexcept {
    const int dow = dayOfWeek(dateAt(dayOfYear));
    return dow == 1 || dow == 7 || holiday(dayOfYear) == Holiday::Yes;
}

std::string CalendarYear::where(int dayOfYear) const {
    if (holiday(dayOfYear) != Holiday::Partly) return {};
    if (!scope_.state()) {
        for (const Feast& f : feasts(dayOfYear))
            if (f.holiday == Holiday::Partly && f.somewhere == somewhere_[at(dayOfYear)])
                return where(f);
        return stateCodes(scope_.country(), somewhere_[at(dayOfYear)]);
    }
    for (const Feast& f : feasts(dayOfYear))
        if (f.holiday == Holiday::Partly) return std::string(f.where);
    return {};
}

std::string CalendarYear::where(const Feast& f) const {
    if (f.holiday != Holiday::Partly) return {};
    if (scope_.state()) return std::string(f.where);
    // Every state keeps it only partly, for the same people: who, not where.
    if (f.somewhere == everyState(scope_.country()) && f.fully == 0 && !f.where.empty())
        return std::string(f.where);
    return stateCodes(scope_.country(), f.somewhere);
}

std::string CalendarYear::feastNames(int dayOfYear, Naming naming) const {
    std::string names;
    for (const Feast& f : feasts(dayOfYear)) {
        if (!names.empty()) names += ", ";
        names += naming == Naming::Full ? fullNameOf(f.kind) : nameOf(f.kind);
    }
    return names;
}

std::string CalendarYear::feastNames(int dayOfYear, Holiday wanted, Naming naming) const {
    std::string names;
    for (const Feast& f : feasts(dayOfYear)) {
        if (f.holiday != wanted) continue;
        if (!names.empty()) names += ", ";
        names += naming == Naming::Full ? fullNameOf(f.kind) : nameOf(f.kind);
    }
    return names;
}

}  // namespace tagweiser
