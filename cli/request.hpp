// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a value: what the call asks for, checked before anything runs.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/area.hpp"
#include "date/civil_date.hpp"

namespace tagweiser::cli {

enum class Task {
    Window,          // no option, or --tray
    Help,            // --help, -h
    Version,         // --version
    Feasts,          // --feasts YEAR
    Easter,          // --easter YEAR
    Week,            // --week DATE
    Today,           // --today
    Ics,             // --ics YEAR | --ics --from YEAR --to YEAR [--regional | --state XX]
    Autostart,       // --autostart on|off
    Format,          // --format PATTERN [--date DATE]
    Bridges,         // --bridge-days YEAR [--state XX]
    Month,           // --month YYYY-MM [--state XX]
    Year,            // --year YEAR [--state XX] [--pdf FILE]
    Quit,            // --quit: ends the running window
    SchoolHolidays,  // --school-holidays YEAR [--state XX]
    SchoolImport,    // --import-school-holidays FILE | --remove, --state XX
    LeavePlan,       // --leave-plan YEAR [--days N [options]] [--state XX]
};

// What --leave-plan asks for, as typed; the days are read with the other dates.
struct LeaveOptions {
    int days = 0;  // --days
    std::optional<std::string> fromText, toText;
    std::vector<std::string> fixedTexts, blockedTexts;
    int maxStretch = 0;  // --max-stretch, 0: none
    bool inSchoolHolidays = false, halfDays = false, partlyFree = false;
    // Read by readDateText:
    DateSerial from = 0, to = 0;  // the range, the whole year without --from and --to
    std::vector<DateSerial> fixed, blocked;
};

struct Request {
    Task task = Task::Window;
    bool tray = false;                    // Window: start hidden in the tray
    int year = 0;                         // Feasts, Easter, Bridges, Month, Year
    int month = 0;                        // Month
    int fromYear = 0, toYear = 0;         // Ics, inclusive
    bool regional = false;                // Ics
    std::optional<Area> state;            // Feasts, Ics, Today, Bridges, Month, Year, School…
    std::optional<std::string> dateText;  // Week, Format: as typed, read by readDateText
    std::optional<DateSerial> date;       // Week; Format (none: today)
    std::string pattern;                  // Format
    bool autostartOn = false;             // Autostart
    std::string pdfPath;                  // Year: write the year as a PDF there
    bool planner = false;                 // Year with pdfPath: the wall planner's page
    bool a3 = false;                      // Year with pdfPath: on A3 instead of A4
    bool schoolHolidays = false;          // Ics: the school holidays instead of the feasts
    bool leave = false;                   // Ics: the kept plan of leave instead
    std::string importPath;               // SchoolImport: the calendar to read
    bool removeImport = false;            // SchoolImport: --remove
    LeaveOptions leavePlan;               // LeavePlan (days 0: the kept plan)
};

// A malformed call (exit status 2).
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name.  --help and --version win over
// everything else, also over arguments that are wrong.  A malformed call raises
// UsageError.  The day of --week and --date stays text until readDateText.
Request parseArguments(std::span<const std::string_view> args);

// Reads the day of --week and --date as a date text (steps and «heute» count from
// today) into date, and the days of --leave-plan (a day without a year in the plan's
// year).  A text it cannot read raises UsageError, a well-formed day that does not exist
// DateError.
void readDateText(Request& request, DateSerial today);

}  // namespace tagweiser::cli
