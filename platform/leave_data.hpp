// SPDX-License-Identifier: GPL-3.0-or-later
// The kept plan of a year's leave: urlaub-JAHR.txt in the user's data folder, a text
// the user may edit (leave_file.hpp), replaced whole at every change.
#pragma once

#include <string>
#include <vector>

#include "calendar/leave_file.hpp"

namespace tagweiser::platform {

struct KeptLeave {
    std::string file;
    std::string text;  // empty when there is no file
    std::vector<LeaveDay> days;
};

// The year's plan; FileError naming the file (and the line) when it cannot be read or a
// line is no day of leave of the year.
KeptLeave loadKeptLeave(int year);

// Adds or removes a day: the file is read again first, so what another window or an
// editor wrote meanwhile stays, and it is refused (FileError) when it holds a line that
// is not a day rather than overwritten.
KeptLeave keepLeaveDay(int year, LeaveDay day);
KeptLeave dropLeaveDay(int year, DateSerial day);

}  // namespace tagweiser::platform
