// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/school_data.hpp"

#include <algorithm>

#include "calendar/ics_import.hpp"
#include "platform/programs.hpp"
#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"
#include "platform/user_file_failure.hpp"

namespace tagweiser::platform {
namespace {

// The shipped table is 80 KiB; a table far beyond that is not ours.
constexpr std::size_t kMostTableBytes = 4U << 20U;

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void addProblem(std::string& problems, const std::string& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
}

SchoolHolidays shippedTable(State state, SchoolType type, SchoolData& data) {
    std::string& problem = data.problem;
    const std::string file = programDataFile(kSchoolTableName);
    if (file.empty()) {
        problem = std::string("die mitgelieferte Schulferien-Tabelle (") + kSchoolTableName +
                  ") ist nicht zu finden";
        data.tableMissing = true;
        return {};
    }
    try {
        const FileContents table = readUserFile(file, kMostTableBytes);
        return readSchoolTable(table.bytes, state, type);
    } catch (const FileError& e) {
        problem = e.what();
    } catch (const DateError& e) {
        problem = quotedFileName(file) + ": " + e.what();
    }
    return {};
}

// The copy names the file it came from, for the lists' source.
std::string copyNaming(std::string_view calendar, const std::string& source) {
    std::string escaped;
    for (const char c : source) {
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        escaped += c;
    }
    const std::size_t nl = calendar.find('\n');
    std::string copy(calendar.substr(0, nl + 1));
    copy += "X-TAGWEISER-SOURCE:" + escaped + (copy.ends_with("\r\n") ? "\r\n" : "\n");
    copy += calendar.substr(nl + 1);
    return copy;
}

}  // namespace

std::string schoolYearText(int year) {
    const int next = (year + 1) % 100;
    return std::to_string(year) + "/" + (next < 10 ? "0" : "") + std::to_string(next);
}

std::string schoolImportFile(State state) {
    return joinPath(userDataFolder(), "schulferien-" + std::string(code(state)) + ".ics");
}

SchoolData loadSchoolHolidays(State state, SchoolType type) {
    SchoolData data;
    if (state.country() == kGermany)
        data.holidays = shippedTable(state, type, data);
    else if (code(state.country()) == "AT")
        data.holidays = austrianSchoolHolidays(state);
    std::string file;
    try {
        file = schoolImportFile(state);
        const FileContents copy = readUserFile(file, kMostImportBytes);
        if (copy.exists)
            data.holidays =
                withImport(std::move(data.holidays), readIcsSpans(copy.bytes, fileNameOf(file)));
    } catch (const FileError& e) {
        addProblem(data.problem, e.what());
        data.tableMissing = false;
    } catch (const IcsImportError& e) {
        addProblem(data.problem, icsImportErrorText(file, e));
        data.tableMissing = false;
    }
    return data;
}

SchoolImport importSchoolHolidays(const std::string& file, State state) {
    const FileContents calendar = readUserFile(file, kMostImportBytes);
    if (!calendar.exists) refuseFile(file, "ist nicht vorhanden");
    SchoolHolidays read;
    try {
        read = readIcsSpans(calendar.bytes, fileNameOf(file));
    } catch (const IcsImportError& e) {
        throw FileError(icsImportErrorText(file, e));
    }
    // A copy of a copy keeps the name of the first file.
    const bool named = calendar.bytes.find("X-TAGWEISER-SOURCE:") != std::string::npos;
    writeUserFile(schoolImportFile(state),
                  named ? calendar.bytes : copyNaming(calendar.bytes, fileNameOf(file)));
    SchoolImport summary;
    summary.spans = static_cast<int>(read.spans.size());
    summary.firstSchoolYear = schoolYearOf(read.spans.front().first);
    summary.lastSchoolYear = summary.firstSchoolYear;
    for (const SchoolSpan& s : read.spans)
        summary.lastSchoolYear = std::max(summary.lastSchoolYear, schoolYearOf(s.first));
    return summary;
}

std::string importedText(const SchoolImport& taken, State state) {
    const std::string years = taken.firstSchoolYear == taken.lastSchoolYear
                                  ? "des Schuljahres " + schoolYearText(taken.firstSchoolYear)
                                  : "der Schuljahre " + schoolYearText(taken.firstSchoolYear) +
                                        " bis " + schoolYearText(taken.lastSchoolYear);
    return std::to_string(taken.spans) + (taken.spans == 1 ? " Zeitraum " : " Zeiträume ") + years +
           " für " + std::string(name(state)) + " übernommen.";
}

bool hasSchoolImport(State state) {
    try {
        return readUserFile(schoolImportFile(state), kMostImportBytes).exists;
    } catch (const FileError&) {
        return true;  // something is there, which a removal may clear
    }
}

bool removeSchoolImport(State state) {
    const std::string file = schoolImportFile(state);
    if (!readUserFile(file, kMostImportBytes).exists) return false;
    removeUserFile(file);
    return true;
}

}  // namespace tagweiser::platform
