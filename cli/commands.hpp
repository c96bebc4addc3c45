// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tasks: each prints its answer and returns the exit status.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/leave_file.hpp"
#include "calendar/school_holidays.hpp"
#include "cli/output.hpp"
#include "cli/request.hpp"
#include "date/locale_data.hpp"

namespace tagweiser::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the result cannot be computed or written
inline constexpr int kExitUsage = 2;   // a malformed call

// What the user chose in the settings, for what a call leaves open.
struct Choices {
    std::optional<Area> state;                    // Bundesland
    bool schoolHolidays = true;                   // Schulferien: the views draw them
    SchoolType schoolType = SchoolType::General;  // Schulart
};

struct Environment {
    std::string version;
    // The user's locale for --format; asked only by that task.
    std::function<LocaleData()> systemLocale;
    // The stored settings; asked only by the tasks that read them (none: the defaults).
    std::function<Choices()> choices;
};

// Parses the call and applies the test clock from the environment when the task reads
// the clock.  On a malformed call (exit 2) or a day that does not exist (exit 1) the
// message is printed and nullopt returned, with the exit status in status.
std::optional<Request> prepareCall(std::span<const std::string_view> args, int& status);

// Runs a parsed call other than Window and reports: messages go to stderr as
// "tagweiser: ...", the result is the exit status.
int runCommandLine(const Request& request, const Environment& env);

// The school holidays a view of the state's year draws, as the choices ask: none for a
// whole country, or when they are not to be shown.
std::optional<SchoolHolidays> viewedSchoolHolidays(std::optional<Area> state,
                                                   const Choices& choices);

// The kept plan of the year's leave a view draws; one that cannot be read is said on
// stderr, and none drawn.
std::vector<LeaveDay> viewedLeave(int year);

// The help text of --help, with the areas of every catalogue.
std::string helpText();

}  // namespace tagweiser::cli
