// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/today_override.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include "date/iso8601.hpp"
#include "platform/clock.hpp"

namespace tagweiser::cli {
namespace {

// Two digits at pos, 0..limit; nullopt for anything else (a sign, a space, one digit).
std::optional<int> twoDigits(std::string_view text, std::size_t pos, int limit) {
    const char a = text[pos], b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int value = (a - '0') * 10 + (b - '0');
    return value <= limit ? std::optional<int>(value) : std::nullopt;
}

// The milliseconds of the day of "HH:MM:SS".
std::optional<std::int32_t> timeOfDay(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto h = twoDigits(text, 0, 23), m = twoDigits(text, 3, 59), s = twoDigits(text, 6, 59);
    if (!h || !m || !s) return std::nullopt;
    return ((*h * 60 + *m) * 60 + *s) * 1000;
}

}  // namespace

bool usesToday(const Request& r) {
    return r.task == Task::Window || r.task == Task::Today || r.task == Task::Month ||
           r.task == Task::Year || r.task == Task::Week || r.task == Task::Format;
}

void applyTodayOverride() {
    if (const char* now = std::getenv("TAGWEISER_NOW"); now != nullptr && *now != '\0') {
        const std::string_view text(now);
        const bool shaped = text.size() == 19 && text[10] == 'T';
        const auto day = shaped ? parseIsoDate(text.substr(0, 10)) : std::nullopt;
        const auto time = shaped ? timeOfDay(text.substr(11)) : std::nullopt;
        if (!day || !time)
            throw UsageError("ungültige Zeit „" + std::string(text) +
                             "“ in TAGWEISER_NOW (erwartet: JJJJ-MM-TTTHH:MM:SS)");
        platform::setRunningClock(*day, *time);
        return;
    }
    const char* fixed = std::getenv("TAGWEISER_TODAY");
    if (fixed == nullptr || *fixed == '\0') return;
    const auto day = parseIsoDate(fixed);
    if (!day)
        throw UsageError("ungültiges Datum „" + std::string(fixed) +
                         "“ in TAGWEISER_TODAY (erwartet: JJJJ-MM-TT)");
    platform::setTodayOverride(*day);
}

}  // namespace tagweiser::cli
