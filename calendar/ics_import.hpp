// SPDX-License-Identifier: GPL-3.0-or-later
// The days of an iCalendar file (RFC 5545) as school holidays, for an import: every
// all-day event (DTEND is the day after its last day; without DTEND, or with a DURATION
// of days, as RFC 5545 says), date-times with a time zone taken as their local dates,
// yearly rules with COUNT or UNTIL repeated; folded lines, CRLF or LF and a byte order mark
// read; every other property ignored.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/school_holidays.hpp"

namespace tagweiser {

// A file that cannot be read: the line (0 for the whole file) and why, in German.
class IcsImportError : public std::runtime_error {
  public:
    IcsImportError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
    int line() const noexcept { return line_; }

  private:
    int line_;
};

// «„ferien.ics“, Zeile 12: DTEND liegt vor DTSTART», «„ferien.ics“ enthält keinen
// ganztägigen Termin».
std::string icsImportErrorText(std::string_view file, const IcsImportError& error);

// The spans of the file's all-day events (a start at midnight; appointments are passed
// over), named by SUMMARY, with the given source unless the calendar names its own
// (X-TAGWEISER-SOURCE, which an import's copy keeps); known for the school years they
// cover (schoolYearOf: 1 September to 31 August, or to the end of a later summer).  IcsImportError
// for a file that is no iCalendar, has a broken line or no all-day event.
SchoolHolidays readIcsSpans(std::string_view text, std::string_view source);

}  // namespace tagweiser
