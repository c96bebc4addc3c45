// SPDX-License-Identifier: GPL-3.0-or-later
// School holidays (Schulferien): spans of days on which an area's schools are closed,
// each with its name and where it comes from.  Germany's states from the table the
// ministries and the Kultusministerkonferenz publish (shipped with the program), Austria's
// Länder computed from the Schulzeitgesetz, any area from an imported calendar, which
// takes the place of the others for the school years it covers.  Qt-free and without I/O:
// the callers hand in the texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/area.hpp"
#include "calendar/layer.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

struct SchoolSpan {
    DateSerial first = 0, last = 0;  // both days belong to the holidays
    std::string name;                // «Sommerferien», «Allerseelen (schulfrei)»
    std::string source;              // «KMK», «Gesetz», the imported file's name
    friend bool operator==(const SchoolSpan&, const SchoolSpan&) = default;
};

// The school holidays known for an area: spans in date order, and the days they are
// known for (what lies outside is not known; nothing is guessed).
struct SchoolHolidays {
    std::vector<SchoolSpan> spans;
    DateSerial knownFrom = 0, knownTo = -1;  // none: knownTo < knownFrom
    bool known(DateSerial day) const noexcept { return day >= knownFrom && day <= knownTo; }
    bool knownAtAll() const noexcept { return knownTo >= knownFrom; }
    // The spans that touch first..last.
    std::vector<const SchoolSpan*> between(DateSerial first, DateSerial last) const;
};

// In date order (by first day, last day, name).
void sortSpans(std::vector<SchoolSpan>& spans);

// Mecklenburg-Vorpommern's vocational schools have holidays of their own.
enum class SchoolType : std::uint8_t { General, Vocational };

// The rows of the shipped table («Land;Schulart;Erster Tag;Letzter Tag;Name», the codes as
// --state takes them) for one German state, the general schools' unless asked for the
// vocational ones where the state has them; known from the first school year of the rows
// to the last.  DateError with the line for a row of the state that cannot be read.
SchoolHolidays readSchoolTable(std::string_view csv, State state, SchoolType type);

// Austria's Länder from the Schulzeitgesetz 1985 § 2 and the Länder's school-time laws
// (with the weeks decrees have moved), for the school years from 2020/21, when the
// Herbstferien came, to lastSchoolYear/lastSchoolYear+1.
inline constexpr int kFirstAustrianSchoolYear = 2020;
inline constexpr int kLastAustrianSchoolYear = 2040;
SchoolHolidays austrianSchoolHolidays(State land);

// The spans of an import put over what is known: the import takes the place of the
// others for the school years it covers (schoolYearOf its spans' first days).
SchoolHolidays withImport(SchoolHolidays known, const SchoolHolidays& imported);

// For a list of the state's school holidays in the year: DateError when the year is not
// known whole («Schulferien für Bayern sind nur bis 09.09.2030 bekannt», «… erst ab …»,
// or that none are known, with how to import them).
void requireKnownSchoolYear(const SchoolHolidays& holidays, State state, int year);

// The spans that touch the year as a layer, each «Mi 23.12.–Di 05.01.2027 Weihnachtsferien»
// (a day of another year with its year),
// with a note when part of the year is not known.
LayerDays schoolLayer(const SchoolHolidays& holidays, State state, int year);

// The school year whose holidays a span starting on the day belongs to, by the year the
// school year begins in: from 1 September, as a school year's holidays start with its
// autumn, and the summer holidays that end it start by early August (Bavaria's, the
// latest, on 1 or 2 August).
int schoolYearOf(DateSerial day);

}  // namespace tagweiser
