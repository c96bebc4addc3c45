// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as people type them in German: «24.12.2030», «Dezember 2030», «KW 13», «Ostern
// 2030», «morgen», «+2 Wochen».  Case, spaces, umlauts or ae/oe/ue/ss are free.
//
//   24.12.2030, 24.12.30, 24.12., 24.12, 2030-12-24   a day (no year: the selected one)
//   12.2030, Dezember 2030, dez 2030, Dezember, 2030  a month or year: the selected day
//                                                     kept, or the month's last day
//   KW 13, KW 13/2030, KW13 2030, 2030-W13            the Monday of that ISO week (no
//                                                     year: the selected day's ISO year)
//   Ostern, Ostersonntag 2030, 1. Advent, Buß- und Bettag 2031, Totensonntag …
//                                                     a feast (no year: the selected one);
//                                                     the fixed ones in every year, those
//                                                     counted from Easter in 1582..2199
//   heute, morgen, gestern, übermorgen, vorgestern
//   +10, -3, +2 Wochen, -1 Monat, +1 Jahr             steps from the selected day
//
// A two-digit year is the year with those last digits nearest to today's.  Umlauts
// typed as a letter and a combining diaeresis read as umlauts.  Qt-free and without
// heap memory but for the error's text.
#pragma once

#include <optional>
#include <string_view>

#include "date/civil_date.hpp"

namespace tagweiser {

// nullopt for a text of none of these forms; DateError, saying why in German, for a
// form whose day does not exist («den 31.04.2030 gibt es nicht (der April hat 30
// Tage)», «2027 hat keine KW 53», a step past 9999, Easter outside 1582..2199).
std::optional<DateSerial> readDate(std::string_view text, DateSerial selected, DateSerial today);

}  // namespace tagweiser
