// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_join.hpp"

#include <cstdio>

#include "cli/commands.hpp"

namespace tagweiser {

std::optional<int> joinRunningWindow(const cli::Request& request,
                                     std::optional<platform::InstanceServer>& server) {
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
    server = std::move(instance.server);
    return std::nullopt;
}

}  // namespace tagweiser
