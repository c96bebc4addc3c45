// SPDX-License-Identifier: GPL-3.0-or-later
// tagweiser-window: the window, --format with the system's locale and --year --pdf.  Started by the
// tagweiser front, which has already handled the command line's other tasks and, for
// the window, made this process the running instance (--instance-fds L,R: the
// listening socket and the run lock it hands on).  On Windows this is tagweiser.exe
// itself, a GUI program that also runs the command line's tasks.
#include <string>
#include <string_view>
#include <vector>

#include "app/instance_join.hpp"
#include "app/pdf_start.hpp"
#include "app/stored_choices.hpp"
#include "app/window_start.hpp"
#include "cli/commands.hpp"
#include "platform/console.hpp"
#include "platform/programs.hpp"
#include "platform/qt_locale.hpp"
#include "tagweiser/version.hpp"

using namespace tagweiser;

int main(int argc, char** argv) {
    platform::prepareStandardStreams();
    const std::vector<std::string> given = platform::commandLineArguments(argc, argv);
    std::vector<std::string_view> args(given.begin(), given.end());
    std::optional<platform::InstanceServer> instance = platform::takeHandedOnInstance(args);
    int status = cli::kExitOk;
    const std::optional<cli::Request> call = cli::prepareCall(args, status);
    if (!call) return status;
    if (call->task == cli::Task::Year && !call->pdfPath.empty())
        return writeYearPdfFile(argc, argv, *call);
    if (call->task != cli::Task::Window)
        return cli::runCommandLine(*call,
                                   {kVersion, [] { return systemLocaleData(); }, storedChoices});
    // Where this program is also the front (Windows), it meets the running window here.
    if (platform::windowIsFront())
        if (const std::optional<int> joined = joinRunningWindow(*call, instance)) return *joined;
    return runWindow(argc, argv, call->tray, std::move(instance));
}
