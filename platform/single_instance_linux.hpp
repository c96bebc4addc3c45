// SPDX-License-Identifier: GPL-3.0-or-later
// The instance's channel on Linux, for the code that serves it: a listening Unix socket,
// and the run lock held while this process is the instance.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/single_instance.hpp"

namespace tagweiser::platform {

// The longest activation token passed on; compositors' tokens are far shorter.
inline constexpr std::size_t kMaxActivationToken = 255;

struct InstanceServer::Channel {
    Channel(int listeningSocket, int heldRunLock)
        : listening(listeningSocket), runLock(heldRunLock) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // Closes both; while it holds the run lock it also takes the socket and the links to
    // it away.
    ~Channel();

    // Gives up the descriptors (listening socket, run lock), to pass them on.
    std::pair<int, int> release();
    // Takes a waiting connection off the socket, without waiting: its descriptor (for the
    // event loop to watch), or -1.
    int accept() const;

    int listening;
    int runLock;
};

// A connection's request once its byte has come: answered, and the connection closed
// (done).  Not done: nothing to read yet, the connection stays open.  Never waits, so a
// client that sends nothing cannot hold up the window.
struct InstanceRead {
    bool done = false;
    std::optional<InstanceRequest> request;
    // Show: the second start's XDG_ACTIVATION_TOKEN, with which a Wayland compositor lets
    // the running window take the focus; empty when it had none.
    std::string activationToken;
};
InstanceRead readInstanceRequest(int connection);
// Closes a connection that sent nothing in time.
void dropInstanceConnection(int connection);

}  // namespace tagweiser::platform
