// SPDX-License-Identifier: GPL-3.0-or-later
// What a day is, in words, ready to print: the one place every view takes a day's
// names and status from (the feast line's tooltip, the year window, screen readers, the
// terminal's and the page's lists, --feasts, --today and the calendar export).
//
// Two registers: the field the command line prints for programs («teilweise Feiertag
// (BW, BY)», codes as the caller wrote them), and phrases for people, with the areas'
// names in German grammar («Feiertag in Bayern und im Saarland», «Feiertag in allen
// Kantonen außer Tessin und Wallis», «Feiertag nur für Schulen und Landesbedienstete»).
#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar_year.hpp"

namespace tagweiser {

// «TT.MM.»
std::string dayAndMonth(DateSerial day);
// «TT.MM.JJJJ»
std::string dottedDate(DateSerial day);
// «Fr 07.05.»
std::string weekdayAndDate(DateSerial day);

// The field of --feasts and --today: «Feiertag», «teilweise Feiertag (where)»,
// «kein Feiertag» or «unbekannt».
std::string statusField(const CalendarYear& year, const Feast& feast);
std::string statusField(const CalendarYear& year, int dayOfYear);

// Where or for whom a partial holiday holds, for people: the area's own text («nur in
// den katholischen Gemeinden»), or nationwide the areas that keep it («in Bayern und im
// Saarland», «in den Kantonen Bern und Zürich», «in allen Kantonen außer Tessin»); empty
// for any other feast.
std::string wherePhrase(const CalendarYear& year, const Feast& feast);

// What the feast is, for people: «Feiertag in Bayern», «Feiertag» (nationwide),
// «Feiertag nur für …», «regional» (a regional feast before the holidays are known);
// empty where it is no holiday.
std::string statusPhrase(const CalendarYear& year, const Feast& feast);

// The day's feasts with what each is, as tooltips and screen readers say it: «1.Mai,
// Himmelfahrt (Feiertag in Bayern)»; written out with Naming::Full.  Empty for a plain
// day.
std::string dayNote(const CalendarYear& year, int dayOfYear,
                    CalendarYear::Naming naming = CalendarYear::Naming::Short);

// How the lists say where a partial holiday holds: in phrases («in den Kantonen Bern
// und Zürich»), or short for paper and narrow lists («BE, ZH», «alle außer TI, VS», the
// names where the codes are not in use: «Kärnten, Steiermark»).
enum class Wording : std::uint8_t { Phrases, Short };

// Where a partial holiday holds, short (see Wording); the area's own text when one area
// is chosen or every area keeps it for the same people.
std::string shortWhere(const CalendarYear& year, const Feast& feast);

// A holiday of the lists under an overview, its names written out: «Christi
// Himmelfahrt», a partial one «Mariä Himmelfahrt (teilweise: nur in …)»; empty for a day
// that is no holiday.
std::string holidayEntry(const CalendarYear& year, int dayOfYear,
                         Wording wording = Wording::Phrases);

// The description of a partial holiday in a calendar file: «Gesetzlicher Feiertag nur
// für …», «Gesetzlicher Feiertag in Bayern und im Saarland»; empty for any other.
std::string calendarDescription(const CalendarYear& year, const Feast& feast);

}  // namespace tagweiser
