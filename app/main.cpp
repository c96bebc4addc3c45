// SPDX-License-Identifier: GPL-3.0-or-later
// tagweiser: the program entry.  The command line runs here, without Qt; the window
// and --format (which needs the system's locale through Qt) and --pdf run in tagweiser-window,
// which this front starts in its own place.  A second start of the window is handed to
// the running one from here, before any toolkit is loaded.
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/instance_join.hpp"
#include "app/stored_choices.hpp"
#include "cli/commands.hpp"
#include "platform/console.hpp"
#include "platform/error_text.hpp"
#include "platform/programs_linux.hpp"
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
    platform::prepareStandardStreams();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = cli::kExitOk;
    const std::optional<cli::Request> call = cli::prepareCall(args, status);
    if (!call) return status;
    const cli::Request& request = *call;
    if (request.task == cli::Task::Format ||
        (request.task == cli::Task::Year && !request.pdfPath.empty()))
        return runWindowProgram(argv, argc, {});
    // A lambda, not the function itself: a function pointer in std::function would bring
    // the C++ runtime's tables of every built-in type's typeinfo into the front.
    if (request.task != cli::Task::Window)
        return cli::runCommandLine(request, {kVersion, nullptr, [] { return storedChoices(); }});

    std::optional<platform::InstanceServer> server;
    if (const std::optional<int> joined = joinRunningWindow(request, server)) return *joined;
    std::vector<std::string> more;
    if (server) more = platform::handOnInstance(std::move(*server));
    return runWindowProgram(argv, argc, more);
}
