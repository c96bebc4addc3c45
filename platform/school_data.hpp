// SPDX-License-Identifier: GPL-3.0-or-later
// The school holidays' files: the table the program ships for the German states, and
// the calendars a user imports for an area, kept in the user's data folder as
// schulferien-<code>.ics (a copy that names the file it came from).  Read only when a
// view asks for school holidays.
#pragma once

#include <string>

#include "calendar/area.hpp"
#include "calendar/school_holidays.hpp"

namespace tagweiser::platform {

// The shipped table's name, beside the program or in share/tagweiser.
inline constexpr const char* kSchoolTableName = "schulferien-de.csv";
// The largest calendar an import reads.
inline constexpr std::size_t kMostImportBytes = 4U << 20U;

struct SchoolData {
    SchoolHolidays holidays;
    std::string problem;        // why a part could not be read, in German; empty when all was
    bool tableMissing = false;  // the problem is only that the shipped table is not there
};

// What is known for a state: the table's rows for a German state, the law's days for an
// Austrian Land, an import over them; nothing for a Swiss canton without an import.
SchoolData loadSchoolHolidays(State state, SchoolType type);

// Where an import for the state is kept.  Raises FileError when the data folder cannot
// be known.
std::string schoolImportFile(State state);

struct SchoolImport {
    int spans = 0;
    int firstSchoolYear = 0, lastSchoolYear = 0;  // 2024 for 2024/25
};

// Reads the calendar and keeps a copy for the state, replacing an earlier import whole;
// a file that cannot be read (a broken line, no all-day event, larger than 4 MiB) raises
// FileError naming it (and the line), and leaves the earlier import as it was.
SchoolImport importSchoolHolidays(const std::string& file, State state);

// Drops the state's import; false when there was none.
bool removeSchoolImport(State state);

// Whether the state has an import.
bool hasSchoolImport(State state);

// «14 Zeiträume der Schuljahre 2024/25 bis 2026/27 für Zürich übernommen.»
std::string importedText(const SchoolImport& taken, State state);

// «2024/25».
std::string schoolYearText(int year);

}  // namespace tagweiser::platform
