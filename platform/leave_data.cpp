// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/leave_data.hpp"

#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"
#include "platform/user_file_failure.hpp"

namespace tagweiser::platform {
namespace {

// A year's plan is a few hundred bytes; a file far larger is not one.
constexpr std::size_t kMostLeaveBytes = 1U << 20U;

std::string leaveFileOf(int year) {
    return joinPath(userDataFolder(), "urlaub-" + std::to_string(year) + ".txt");
}

KeptLeave read(int year) {
    KeptLeave kept;
    kept.file = leaveFileOf(year);
    kept.text = readUserFile(kept.file, kMostLeaveBytes).bytes;
    try {
        kept.days = readLeaveFile(kept.text, year);
    } catch (const LeaveFileError& e) {
        throw FileError(quotedFileName(kept.file) + ", Zeile " + std::to_string(e.line()) + ": " +
                        e.what());
    }
    return kept;
}

}  // namespace

KeptLeave loadKeptLeave(int year) {
    return read(year);
}

KeptLeave keepLeaveDay(int year, LeaveDay day) {
    KeptLeave kept = read(year);
    const std::string text = withLeaveDay(kept.text, day);
    writeUserFile(kept.file, text);
    kept.text = text;
    kept.days = readLeaveFile(text, year);
    return kept;
}

KeptLeave dropLeaveDay(int year, DateSerial day) {
    KeptLeave kept = read(year);
    const std::string text = withoutLeaveDay(kept.text, day);
    if (text != kept.text) writeUserFile(kept.file, text);
    kept.text = text;
    kept.days = readLeaveFile(text, year);
    return kept;
}

}  // namespace tagweiser::platform
