// Tagweiser: the program entry.  Sends the call to the command line, the clipboard
// helper or the window.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/window_start.hpp"
#include "cli/commands.hpp"
#include "date/clock.hpp"
#include "date/iso8601.hpp"
#include "platform/clipboard_keeper.hpp"
#include "platform/qt_locale.hpp"
#include "platform/single_instance.hpp"

#ifndef TAGWEISER_VERSION
#define TAGWEISER_VERSION "0"
#endif

using namespace tagweiser;

namespace {

// Scripts and tests fix "today" with TAGWEISER_TODAY=YYYY-MM-DD, or start a clock that
// runs on from TAGWEISER_NOW=YYYY-MM-DDTHH:MM:SS.
void applyTodayOverride() {
    if (const char* now = std::getenv("TAGWEISER_NOW"); now != nullptr && *now != '\0') {
        const std::string_view text(now);
        const auto day = text.size() == 19 && text[10] == 'T' ? parseIsoDate(text.substr(0, 10))
                                                                : std::nullopt;
        int h = 0, m = 0, s = 0;
        if (!day || std::sscanf(now + 11, "%2d:%2d:%2d", &h, &m, &s) != 3 || h > 23 || m > 59 || s > 59)
            throw cli::UsageError("ungültige Zeit «" + std::string(text) +
                                  "» in TAGWEISER_NOW (erwartet: JJJJ-MM-TTTHH:MM:SS)");
        setRunningClock(*day, ((h * 60 + m) * 60 + s) * 1000);
        return;
    }
    const char* fixed = std::getenv("TAGWEISER_TODAY");
    if (fixed == nullptr || *fixed == '\0') return;
    const auto day = parseIsoDate(fixed);
    if (!day)
        throw cli::UsageError("ungültiges Datum «" + std::string(fixed) +
                              "» in TAGWEISER_TODAY (erwartet: JJJJ-MM-TT)");
    setTodayOverride(*day);
}

bool usesToday(const cli::Request& r) {
    return r.task == cli::Task::Window || r.task == cli::Task::Today ||
           (r.task == cli::Task::Format && !r.date);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The hidden helper that keeps copied text on the X11 clipboard after the window ended.
    if (args.size() == 1 && args[0] == "--serve-clipboard") return platform::serveClipboard(argc, argv);
    cli::Request request;
    try {
        request = cli::parseArguments(args);
        if (usesToday(request)) applyTodayOverride();
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return cli::kExitUsage;
    } catch (const std::exception& e) {  // a date that does not exist
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return cli::kExitFailed;
    }
    if (request.task != cli::Task::Window)
        return cli::runCommandLine(request, {TAGWEISER_VERSION, [] { return systemLocaleData(); }});
    // A second start brings up the running window (or, with --tray, leaves it be).
    platform::InstanceStart instance = platform::joinOrStartInstance(
        request.tray ? platform::InstanceRequest::Tray : platform::InstanceRequest::Show);
    if (instance.passed) return 0;
    return runWindow(argc, argv, request.tray, std::move(instance.server));
}
