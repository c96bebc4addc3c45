// SPDX-License-Identifier: GPL-3.0-or-later
// iCalendar (RFC 5545) export of the feasts and holidays of a range of years, or of a
// state's school holidays.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/area.hpp"
#include "calendar/leave_plan.hpp"
#include "calendar/school_holidays.hpp"

namespace tagweiser {

struct IcsOptions {
    int fromYear = 0;
    int toYear = 0;         // inclusive
    bool regional = false;  // also the holidays kept only in some regions
    // Instead: the public holidays of this state or country (and, described so, those of
    // its parts).
    std::optional<Area> state;
    std::string productVersion = "0";
    std::string timestamp;  // DTSTAMP, UTC, in the form 20240101T120000Z
};

// Receives the export's text piece by piece.
using IcsSink = std::function<void(std::string_view)>;

// All-day events, one for every feast and holiday of a day (no plain Sundays), with
// stable UIDs, CRLF line endings, escaped text and lines folded at 75 octets.  Without a
// state the feasts are read nationwide: CATEGORIES says Feiertag for a day every state
// keeps, Feiertag,Teilweise (and in DESCRIPTION which states) for one some keep, Festtag
// for a working day; the regional feasts and the holidays of some states only come with
// regional.  Years are taken as written; a year outside 1582..2199 (where not every
// feast is known) raises DateError before anything is written.  The text reaches the
// sink a year at a time.
void writeIcs(const IcsOptions& options, const IcsSink& sink);

// The school holidays of a state that touch fromYear..toYear as all-day events, each
// span one (CATEGORIES Schulferien, TRANSP:TRANSPARENT, DESCRIPTION its source).  The
// years must be known whole (requireKnownSchoolYear).
void writeSchoolIcs(const SchoolHolidays& holidays, State state, const IcsOptions& options,
                    const IcsSink& sink);

// A plan of leave's stretches as all-day events, each from its first to its last day of
// leave (SUMMARY Urlaub, TRANSP:OPAQUE: busy), with no calendar name, so that a calendar
// program puts them into the user's own calendar.
void writeLeaveIcs(const std::vector<LeaveStretch>& stretches, const IcsOptions& options,
                   const IcsSink& sink);

// Text value escaping and line folding, as the export applies them.
std::string escapeIcsText(std::string_view text);
std::string foldIcsLine(std::string_view line);

}  // namespace tagweiser
