// SPDX-License-Identifier: GPL-3.0-or-later
// The kept plan of a year's leave as its text: one day a line («2027-05-07», a half day
// «2027-12-24 halb»), comments from «#» to the end of a line and blank lines, which an
// edit keeps byte for byte, as it keeps every line it does not change.  Qt-free and
// without I/O.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "date/civil_date.hpp"

namespace tagweiser {

struct LeaveDay {
    DateSerial day = 0;
    bool half = false;
    friend bool operator==(const LeaveDay&, const LeaveDay&) = default;
};

// A line that is no day of leave: its number and why, in German.
class LeaveFileError : public std::runtime_error {
  public:
    LeaveFileError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
    int line() const noexcept { return line_; }

  private:
    int line_;
};

// The days of the text, in date order (a day written twice counts once); every day must
// lie in year.  LeaveFileError for a line that is not a day, a day of another year or
// text after it.
std::vector<LeaveDay> readLeaveFile(std::string_view text, int year);

// The text with the day as leave (its line changed to say «halb» or not, or a new line in
// date order after the days before it) or without it (its lines removed; a comment on
// such a line stays as a line of its own).  Every other byte stays.
std::string withLeaveDay(std::string_view text, LeaveDay day);
std::string withoutLeaveDay(std::string_view text, DateSerial day);

}  // namespace tagweiser
