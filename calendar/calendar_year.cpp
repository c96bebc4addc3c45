// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar_year.hpp"

#include <algorithm>
#include <tuple>

#include "calendar/easter.hpp"
#include "calendar/state_holidays.hpp"

namespace tagweiser {
namespace {

// The kinds the table writes, each on one day of the year (or none without an Easter).
constexpr std::array<DayKind, 24> kTableKinds = {
    DayKind::GoodFriday,   DayKind::EasterSunday, DayKind::EasterMonday,  DayKind::Ascension,
    DayKind::WhitSunday,   DayKind::WhitMonday,   DayKind::CorpusChristi, DayKind::Advent1,
    DayKind::Advent2,      DayKind::Advent3,      DayKind::Advent4,       DayKind::ChristmasEve,
    DayKind::ChristmasDay, DayKind::BoxingDay,    DayKind::Epiphany,      DayKind::AllSaints,
    DayKind::Assumption,   DayKind::NewYear,      DayKind::ShroveMonday,  DayKind::ShroveTuesday,
    DayKind::AshWednesday, DayKind::MayDay,       DayKind::UnityDay,      DayKind::NewYearsEve};

// The kinds that are public holidays in at least one state: a day of the table with
// such a kind keeps its name when another holiday falls on it (Ascension on 1 May).
bool isHolidayKind(DayKind k) {
    switch (k) {
        case DayKind::None:
        case DayKind::Sunday:
        case DayKind::Advent1:
        case DayKind::Advent2:
        case DayKind::Advent3:
        case DayKind::Advent4:
        case DayKind::ChristmasEve:
        case DayKind::RemembranceDay:
        case DayKind::DeadSunday:
        case DayKind::FederalFastDay:
        case DayKind::ShroveMonday:
        case DayKind::ShroveTuesday:
        case DayKind::AshWednesday:
        case DayKind::NewYearsEve:
            return false;
        default:
            return true;
    }
}

std::uint32_t bit(State s) {
    return 1U << indexInCountry(s);
}

std::uint32_t everyState(Country c) {
    return static_cast<std::uint32_t>((std::uint64_t{1} << statesOf(c).size()) - 1);
}

}  // namespace

std::string stateCodes(Country country, std::uint32_t states) {
    std::string codes;
    for (State s : statesOf(country)) {
        if ((states & bit(s)) == 0) continue;
        if (!codes.empty()) codes += ", ";
        codes += code(s);
    }
    return codes;
}

void requireCompleteYear(int year) {
    if (year < kFirstEasterYear || year > kLastEasterYear)
        throw DateError("Fest- und Feiertage werden nur für die Jahre " +
                        std::to_string(kFirstEasterYear) + " bis " +
                        std::to_string(kLastEasterYear) + " berechnet");
}

CalendarYear::CalendarYear(int year, Scope scope)
    : year_(year), scope_(scope), jan1_(encodeDate(year, 1, 1)), days_(isLeap(year) ? 366 : 365) {
    const WorkingCalendar table(year);
    complete_ = table.easterDayOfYear() != 0;
    // Austria and Switzerland have no German Unity Day.
    const DayKind foreign = scope.country() == Country::DE ? DayKind::None : DayKind::UnityDay;
    for (int doy = 1; doy <= days_; ++doy) {
        kind_[at(doy)] = table.kindAt(doy);
        if (foreign != DayKind::None && kind_[at(doy)] == foreign)
            kind_[at(doy)] = dayOfWeek(dateAt(doy)) == 1 ? DayKind::Sunday : DayKind::None;
    }
    for (const DayKind k : kTableKinds)
        if (const int d = table.dayOfKind(k); d != 0 && k != foreign) add(d, k);

    int firstKnown = days_ + 1;  // no holiday known before the country's rules
    const FirstHolidayDay first = firstHolidayDay(scope.country());
    if (scope.hasHolidays() && year >= first.year) {
        firstKnown = year == first.year ? dayIndex(encodeDate(year, first.month, first.day)) : 1;
        const bool oneState = scope.state().has_value();
        const auto keep = [&](State s) {
            const std::uint32_t mine = bit(s);
            for (const StateHoliday& h : stateHolidays(year, table.easterDayOfYear(), s)) {
                Feast* f = find(h.dayOfYear, h.kind);
                if (f == nullptr) f = add(h.dayOfYear, h.kind);
                if (f == nullptr) continue;  // outside the year, or no room
                if (oneState) {
                    f->holiday = h.holiday;
                    f->where = h.where;
                } else {
                    // The states' text is kept while every state that keeps the day
                    // gives the same one (a day off for the members of some churches).
                    if (f->somewhere == 0)
                        f->where = h.where;
                    else if (f->where != h.where)
                        f->where = {};
                    f->somewhere |= mine;
                    if (h.holiday == Holiday::Yes) f->fully |= mine;
                }
            }
        };
        if (const auto chosen = scope.state())
            keep(*chosen);
        else
            for (const State s : statesOf(scope.country())) keep(s);
    }
    settle(firstKnown);
}

Feast* CalendarYear::find(int dayOfYear, DayKind kind) noexcept {
    for (std::size_t i = 0; i < feastCount_; ++i)
        if (feasts_[i].dayOfYear == dayOfYear && feasts_[i].kind == kind) return &feasts_[i];
    return nullptr;
}

Feast* CalendarYear::add(int dayOfYear, DayKind kind) {
    if (dayOfYear < 1 || dayOfYear > days_ || feastCount_ == feasts_.size()) return nullptr;
    Feast& f = feasts_[feastCount_++];
    f.kind = kind;
    f.dayOfYear = static_cast<std::int16_t>(dayOfYear);
    return &f;
}

void CalendarYear::settle(int firstKnown) {
    const std::uint32_t every = everyState(scope_.country());
    const auto nationwide = [every](std::uint32_t fully, std::uint32_t somewhere) {
        if (fully == every) return Holiday::Yes;
        return somewhere != 0 ? Holiday::Partly : Holiday::No;
    };
    std::array<std::uint32_t, 367> fully{};
    for (int doy = firstKnown; doy <= days_; ++doy) holiday_[at(doy)] = Holiday::No;
    const std::span<Feast> all(feasts_.data(), feastCount_);
    for (Feast& f : all) {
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
    // is not work-free); the table's own holidays keep their names.
    for (const Feast& f : all)
        if (isHoliday(f.holiday) && !isHolidayKind(kind_[at(f.dayOfYear)]))
            kind_[at(f.dayOfYear)] = f.kind;
    // In date order, the day's kind first.
    std::sort(all.begin(), all.end(), [this](const Feast& a, const Feast& b) {
        const auto key = [this](const Feast& f) {
            return std::tuple(f.dayOfYear, f.kind == kind_[at(f.dayOfYear)] ? 0 : 1,
                              number(f.kind));
        };
        return key(a) < key(b);
    });
    std::size_t i = 0;
    for (int doy = 1; doy <= days_ + 1; ++doy) {
        first_[at(doy)] = static_cast<std::uint8_t>(i);
        while (i < all.size() && all[i].dayOfYear == doy) ++i;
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
