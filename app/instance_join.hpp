// SPDX-License-Identifier: GPL-3.0-or-later
// A window's start against the running one: handed on, refused, or this process becomes
// the instance.
#pragma once

#include <optional>

#include "cli/request.hpp"
#include "platform/single_instance.hpp"

namespace tagweiser {

// The exit status when this start is over (the running window took it, or it cannot be
// answered); nullopt when this process goes on to run the window, with server set when
// it is the one instance.
std::optional<int> joinRunningWindow(const cli::Request& request,
                                     std::optional<platform::InstanceServer>& server);

}  // namespace tagweiser
