// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_text.hpp"

#include <array>
#include <bit>
#include <vector>

namespace tagweiser {
namespace {

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

constexpr std::array<std::string_view, 7> kWeekdays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// «A», «A und B», «A, B und C».
std::string joined(const std::vector<std::string_view>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " und " : ", ";
        text += parts[i];
    }
    return text;
}

// The words of a locative before the area's name: «in», «im», «in der», «im Kanton».
std::string_view prefixOf(const AreaInfo& a) {
    std::string_view l = a.locative;
    if (!l.ends_with(a.name)) return {};
    l.remove_suffix(a.name.size());
    while (l.ends_with(' ')) l.remove_suffix(1);
    return l;
}

// The area after «außer»: «Bayern», «dem Saarland», «der Steiermark»; a canton by its
// name («in allen Kantonen außer Tessin»).
std::string dativeOf(const AreaInfo& a) {
    const std::string_view prefix = prefixOf(a);
    if (prefix == "im") return "dem " + std::string(a.name);
    if (prefix == "in der") return "der " + std::string(a.name);
    return std::string(a.name);
}

// The areas of a set, each with its locative: «in Bayern und im Saarland»; where all
// share a noun («im Kanton»), with its plural: «in den Kantonen Bern und Zürich».
std::string inAreas(Country c, AreaSet set) {
    std::vector<const AreaInfo*> areas;
    for (const State s : statesOf(c))
        if ((set & s.bit()) != 0) areas.push_back(&s.info());
    if (areas.size() == 1) return std::string(areas.front()->locative);
    bool oneNoun = !areas.empty() && prefixOf(*areas.front()).find(' ') != std::string_view::npos;
    for (const AreaInfo* a : areas) oneNoun = oneNoun && prefixOf(*a) == prefixOf(*areas.front());
    std::vector<std::string_view> parts;
    if (oneNoun) {
        for (const AreaInfo* a : areas) parts.push_back(a->name);
        return "in den " + std::string(c.catalogue().areasWord) + " " + joined(parts);
    }
    // «in A, B, im C und in D»: a preposition said again only where it changes.
    std::vector<std::string> items;
    std::string_view previous;
    for (const AreaInfo* a : areas) {
        const std::string_view prefix = prefixOf(*a);
        items.emplace_back(prefix == previous ? a->name : a->locative);
        previous = prefix;
    }
    for (const std::string& i : items) parts.emplace_back(i);
    return joined(parts);
}

// «in allen Kantonen außer Tessin und Wallis».
std::string inAllBut(Country c, AreaSet set) {
    std::vector<std::string> others;
    for (const State s : statesOf(c))
        if ((set & s.bit()) == 0) others.push_back(dativeOf(s.info()));
    const std::string all = "in allen " + std::string(c.catalogue().areasWord);
    return others.empty() ? all : all + " außer " + joined({others.begin(), others.end()});
}

}  // namespace

std::string dayAndMonth(DateSerial d) {
    const YearMonthDay ymd = decodeDate(d);
    return twoDigits(ymd.day) + "." + twoDigits(ymd.month) + ".";
}

std::string dottedDate(DateSerial d) {
    return dayAndMonth(d) + std::to_string(decodeDate(d).year);
}

std::string weekdayAndDate(DateSerial d) {
    return std::string(kWeekdays[static_cast<std::size_t>(dayOfWeek(d) - 1)]) + " " +
           dayAndMonth(d);
}

std::string statusField(const CalendarYear& year, const Feast& f) {
    switch (f.holiday) {
        case Holiday::Yes:
            return "Feiertag";
        case Holiday::Partly: {
            const std::string where = year.where(f);
            return where.empty() ? "teilweise Feiertag" : "teilweise Feiertag (" + where + ")";
        }
        case Holiday::No:
            return "kein Feiertag";
        case Holiday::Unknown:
            break;
    }
    return "unbekannt";
}

std::string statusField(const CalendarYear& year, int dayOfYear) {
    if (year.holiday(dayOfYear) != Holiday::Partly) {
        Feast day;
        day.holiday = year.holiday(dayOfYear);
        return statusField(year, day);
    }
    const std::string where = year.where(dayOfYear);
    return where.empty() ? "teilweise Feiertag" : "teilweise Feiertag (" + where + ")";
}

std::string wherePhrase(const CalendarYear& year, const Feast& f) {
    if (f.holiday != Holiday::Partly) return {};
    if (year.scope().state()) return std::string(f.where);
    const Country c = year.scope().country();
    const AreaSet every = everyState(c);
    // Every state keeps it only partly, for the same people: who, not where.
    if (f.somewhere == every && f.fully == 0 && !f.where.empty()) return std::string(f.where);
    const auto keepers = std::popcount(f.somewhere);
    const auto all = std::popcount(every);
    std::string phrase = 2 * keepers > all ? inAllBut(c, f.somewhere) : inAreas(c, f.somewhere);
    // Those that keep it, for the same people («nur für Schulen …»).
    if (!f.where.empty()) phrase += ", " + std::string(f.where);
    return phrase;
}

std::string shortWhere(const CalendarYear& year, const Feast& f) {
    if (f.holiday != Holiday::Partly) return {};
    if (year.scope().state()) return std::string(f.where);
    const Country c = year.scope().country();
    const AreaSet every = everyState(c);
    if (f.somewhere == every && f.fully == 0 && !f.where.empty()) return std::string(f.where);
    const bool allBut = 2 * std::popcount(f.somewhere) > std::popcount(every);
    std::string phrase = allBut ? "alle außer " : "";
    bool first = true;
    for (const State s : statesOf(c)) {
        if (((f.somewhere & s.bit()) != 0) == allBut) continue;
        if (!first) phrase += ", ";
        first = false;
        if (c.catalogue().listsByName) {
            phrase += name(s);
        } else {
            const std::string_view code = tagweiser::code(s);
            const std::size_t dash = code.find('-');
            phrase += dash == std::string_view::npos ? code : code.substr(dash + 1);
        }
    }
    if (!f.where.empty()) phrase += "; " + std::string(f.where);
    return phrase;
}

std::string statusPhrase(const CalendarYear& year, const Feast& f) {
    switch (f.holiday) {
        case Holiday::Yes:
            if (const auto state = year.scope().state())
                return "Feiertag " + std::string(state->info().locative);
            return "Feiertag";
        case Holiday::Partly:
            return "Feiertag " + wherePhrase(year, f);
        case Holiday::No:
            return {};
        case Holiday::Unknown:
            break;
    }
    return isRegional(f.kind) ? "regional" : std::string();
}

std::string dayNote(const CalendarYear& year, int dayOfYear, CalendarYear::Naming naming) {
    // The names, each group of feasts with the same status followed by it.
    std::string note, names, pending;
    const auto flush = [&] {
        if (names.empty()) return;
        if (!note.empty()) note += ", ";
        note += names;
        if (!pending.empty()) note += " (" + pending + ")";
        names.clear();
    };
    for (const Feast& f : year.feasts(dayOfYear)) {
        std::string status = statusPhrase(year, f);
        if (!names.empty() && status != pending) flush();
        if (!names.empty()) names += ", ";
        names +=
            naming == CalendarYear::Naming::Full ? year.fullNameOf(f.kind) : year.nameOf(f.kind);
        pending = std::move(status);
    }
    flush();
    return note;
}

std::string holidayEntry(const CalendarYear& year, int dayOfYear, Wording wording) {
    const Holiday holiday = year.holiday(dayOfYear);
    if (!isHoliday(holiday)) return {};
    constexpr auto full = CalendarYear::Naming::Full;
    std::string names = year.feastNames(dayOfYear, holiday, full);
    if (names.empty()) names = year.feastNames(dayOfYear, full);
    if (holiday != Holiday::Partly) return names;
    // The phrase of the partial feasts; nationwide those of several rules in one.
    std::string where;
    if (year.scope().state()) {
        where = year.where(dayOfYear);
    } else {
        Feast day;
        day.holiday = Holiday::Partly;
        day.somewhere = year.keptBy(dayOfYear);
        for (const Feast& f : year.feasts(dayOfYear))
            if (f.holiday == Holiday::Partly && f.somewhere == day.somewhere) day = f;
        where = wording == Wording::Short ? shortWhere(year, day) : wherePhrase(year, day);
    }
    return names + " (teilweise: " + where + ")";
}

std::string calendarDescription(const CalendarYear& year, const Feast& f) {
    if (f.holiday != Holiday::Partly) return {};
    return "Gesetzlicher Feiertag " + wherePhrase(year, f);
}

}  // namespace tagweiser
