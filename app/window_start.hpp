// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the window: the Qt application, the main window and its event loop.
#pragma once

#include <optional>

#include "platform/single_instance.hpp"

namespace tagweiser {

// Runs the program's window until it closes; returns the exit status.  Requests of
// later starts arrive through the instance server, when there is one.
int runWindow(int argc, char** argv, bool startInTray,
              std::optional<platform::InstanceServer> instance);

}  // namespace tagweiser
