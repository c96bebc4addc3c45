// tagweiser: the program entry.  The command line runs here, without Qt; the window
// and --format (which needs the system's locale through Qt) and --pdf run in tagweiser-window,
// which this front starts in its own place.  A second start of the window is handed to
// the running one from here, before any toolkit is loaded.
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"
#include "platform/error_text.hpp"
#include "platform/programs.hpp"
#include "platform/single_instance.hpp"
#include "tagweiser/version.hpp"

using namespace tagweiser;

namespace {

// Runs tagweiser-window with the same arguments (and more); returns only on failure.
int runWindowProgram(char** argv, int argc, std::vector<std::string> more) {
    std::vector<std::string> args(argv + 1, argv + argc);
    args.insert(args.end(), more.begin(), more.end());
    const std::string program = platform::siblingProgram("tagweiser-window");
    if (!program.empty()) platform::execProgram(program, "tagweiser", args);
    std::fprintf(stderr, "tagweiser: konnte das Fenster (tagweiser-window) nicht starten: %s\n",
                 platform::errorText(program.empty() ? ENOENT : errno).c_str());
    return cli::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = cli::kExitOk;
    const std::optional<cli::Request> call = cli::prepareCall(args, status);
    if (!call) return status;
    const cli::Request& request = *call;
    if (request.task == cli::Task::Format ||
        (request.task == cli::Task::Year && !request.pdfPath.empty()))
        return runWindowProgram(argv, argc, {});
    if (request.task != cli::Task::Window) return cli::runCommandLine(request, {kVersion, nullptr});

    // A second start brings up the running window (or, with --tray, leaves it be).
    platform::InstanceStart instance = platform::joinOrStartInstance(
        request.tray ? platform::InstanceRequest::Tray : platform::InstanceRequest::Show);
    if (instance.passed) return cli::kExitOk;
    if (instance.unanswered) {
        // Never an exit 0 without a window, and no second instance beside a living one.
        std::fputs(
            "tagweiser: das laufende Tagweiser antwortet nicht (angehalten oder "
            "hängend); es wurde kein Fenster geöffnet\n",
            stderr);
        return cli::kExitFailed;
    }
    if (!instance.problem.empty())
        std::fprintf(stderr, "tagweiser: ohne Einzelinstanz gestartet: %s\n",
                     instance.problem.c_str());
    std::vector<std::string> more;
    if (instance.server) {
        const auto [listening, lock] = instance.server->release();
        if (platform::keepAcrossExec(listening) && platform::keepAcrossExec(lock))
            more = {"--instance-fds", std::to_string(listening) + "," + std::to_string(lock)};
    }
    return runWindowProgram(argv, argc, more);
}
