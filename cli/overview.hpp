// SPDX-License-Identifier: GPL-3.0-or-later
// The month and the year in the terminal, Monday first as German wall calendars and
// ISO weeks run, each row led by its ISO week; under the grid the period's public and
// partial holidays, its bridge days and school holidays.
#pragma once

#include <optional>

#include <string>

#include "calendar/area.hpp"
#include "calendar/day_roles.hpp"
#include "calendar/leave_file.hpp"
#include "calendar/school_holidays.hpp"
#include "cli/output.hpp"

namespace tagweiser::cli {

struct OverviewLook {
    bool colour = false;       // ANSI colours and reverse video for today
    bool richColours = false;  // the terminal's 256 colours
    DateSerial today = 0;
    const SchoolHolidays* school = nullptr;        // the state's school holidays, drawn when given
    const std::vector<LeaveDay>* leave = nullptr;  // the kept plan of leave, drawn when given
};

// The terminal's styles of a day's roles (SGR sequences; empty for a plain day): red
// for Sundays and feasts, bold red for holidays, orange for feasts that are working
// days, underlined for partial holidays, magenta for bridge days, a grey background for
// school holidays, bold blue for leave, reverse video for today; with rich, orange and
// blue from the 256 colours.  Holidays, partial holidays and today carry marks besides
// (see printMonthOverview), which stay without colours.
std::string terminalStyle(DayRoles roles, bool rich);

// Whether the overview may colour its output: standard output is a terminal, NO_COLOR
// is unset or empty and TERM is not «dumb».
bool overviewInColour();
// Whether the terminal has 256 colours (TERM names them, or COLORTERM is set).
bool terminalHasRichColours();

// For the overview of a year: with a state, DateError when the year's holidays are not
// known there; without one the calendar stands alone before Germany's are known, after
// that the year must have every feast.
void checkOverviewYear(int year, std::optional<Area> state);

void printMonthOverview(int year, int month, std::optional<Area> state, const OverviewLook& look,
                        Output& out);
void printYearOverview(int year, std::optional<Area> state, const OverviewLook& look, Output& out);

}  // namespace tagweiser::cli
