// SPDX-License-Identifier: GPL-3.0-or-later
// The instance's channel on Windows, for the code that serves it from the event loop: the
// named pipe and its one overlapped operation at a time (waiting for a start to connect,
// for its byte, then for it to close its end).
#pragma once

#include <windows.h>

#include <optional>

#include "platform/single_instance.hpp"

namespace tagweiser::platform {

struct InstanceServer::Channel {
    explicit Channel(HANDLE ownPipe);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    // The event handle for the event loop to wait on: signalled when a later start
    // connects or sends, then serve() takes the next step.
    HANDLE waitable() const { return event; }
    // A request once its byte has come (answered); nullopt while none is complete.  Never
    // waits.
    std::optional<InstanceRequest> serve();
    // Whether a start is connected and has not yet been served to the end.
    bool busy() const { return step != Step::Connecting; }
    // Ends a connection that sent nothing in time and waits for the next.
    void dropStalled() { restart(); }

  private:
    enum class Step { Connecting, Reading, Closing };

    void begin();
    bool started(BOOL done);
    void cancel();
    void waitForStart();
    void read();
    void restart();

    HANDLE pipe;
    HANDLE event;
    OVERLAPPED io{};
    Step step = Step::Connecting;
    bool pending = false;          // io holds an operation that was started
    bool connectedAtOnce = false;  // a start connected before ConnectNamedPipe
    char byte = 0;
};

}  // namespace tagweiser::platform
