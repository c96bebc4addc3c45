#include "cli/today_override.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "date/clock.hpp"
#include "date/iso8601.hpp"

namespace tagweiser::cli {

bool usesToday(const Request& r) {
    return r.task == Task::Window || r.task == Task::Today || (r.task == Task::Format && !r.date);
}

void applyTodayOverride() {
    if (const char* now = std::getenv("TAGWEISER_NOW"); now != nullptr && *now != '\0') {
        const std::string_view text(now);
        const auto day =
            text.size() == 19 && text[10] == 'T' ? parseIsoDate(text.substr(0, 10)) : std::nullopt;
        int h = 0, m = 0, s = 0;
        if (!day || std::sscanf(now + 11, "%2d:%2d:%2d", &h, &m, &s) != 3 || h > 23 || m > 59 ||
            s > 59)
            throw UsageError("ungültige Zeit «" + std::string(text) +
                             "» in TAGWEISER_NOW (erwartet: JJJJ-MM-TTTHH:MM:SS)");
        setRunningClock(*day, ((h * 60 + m) * 60 + s) * 1000);
        return;
    }
    const char* fixed = std::getenv("TAGWEISER_TODAY");
    if (fixed == nullptr || *fixed == '\0') return;
    const auto day = parseIsoDate(fixed);
    if (!day)
        throw UsageError("ungültiges Datum «" + std::string(fixed) +
                         "» in TAGWEISER_TODAY (erwartet: JJJJ-MM-TT)");
    setTodayOverride(*day);
}

}  // namespace tagweiser::cli
