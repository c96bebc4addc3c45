// SPDX-License-Identifier: GPL-3.0-or-later
// One running window per user and display (on Windows: per user and session).  A
// second start hands its request to the running program and ends.
//
// Linux: a Unix socket in the user's runtime folder.  Why not the session bus: it works
// where there is no session bus (a bare X server, containers, some Wayland sessions);
// the second start needs no Qt and no D-Bus library, so it is over about as soon as a
// process has started (bench/README.md); and the resident program carries no bus connection or
// thread for it.  A start lock makes two starts at the same moment give one instance; a crashed
// instance leaves only a socket file that nobody answers on, which the next start replaces.
//
// Windows: a named pipe whose name holds the user's SID and the session, open to that
// user alone.  Whoever creates its first instance is the running program, so two starts
// at the same moment give one; the pipe goes with the process that made it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagweiser::platform {

enum class InstanceRequest : char {
    Show = 's',  // show the window: restored from the tray, raised and focused
    Tray = 't',  // the program should run (in the tray): nothing visible happens
    Quit = 'q',  // end the running program (before an update replaces its files)
};

// The request a byte names; nullopt for any other byte.
std::optional<InstanceRequest> requestOfByte(char byte);

// The running program's end of the channel later starts reach it by.  What the channel
// is belongs to the system (single_instance_linux.hpp: a listening socket;
// single_instance_windows.hpp: a named pipe), for the code that serves it.
class InstanceServer {
  public:
    struct Channel;
    // Ends a channel: each system's, where Channel is complete.
    struct Close {
        void operator()(Channel* channel) const noexcept;
    };
    using ChannelPtr = std::unique_ptr<Channel, Close>;

    explicit InstanceServer(ChannelPtr channel) : channel_(std::move(channel)) {}

    Channel& channel() { return *channel_; }

  private:
    ChannelPtr channel_;
};

struct InstanceStart {
    bool passed = false;      // a running instance took the request
    bool unanswered = false;  // one runs but does not answer (stopped, hung)
    bool ended = true;        // Quit: the running instance has ended
    std::string problem;      // why there is no single instance, in German; empty: none
    std::optional<InstanceServer> server;  // otherwise: this process is the instance
};

// Hands request to the running instance, or makes this process the instance.  Without a
// usable place for the socket neither happens (passed false, no server, problem says
// why): the program simply runs on its own.  Every wait has a limit: a running instance
// that does not take the connection or answer in time, or a start lock held for longer,
// is «unanswered».  An instance that is ending is waited for: a start then becomes the
// instance, a Quit has its way.  Quit never makes this process the instance, and waits
// a limited time for the running program to end (ended).  On Linux every start of the
// user on the display looks in the runtime folder and in /tmp/tagweiser-UID, so starts
// from different environments find the same instance.
InstanceStart joinOrStartInstance(InstanceRequest request);

// Linux, where the front and the window are separate programs: the arguments with which
// the program this process is replaced by takes the instance over (empty when it cannot),
// and the instance taken over from them (--instance-fds L,R, taken out of args).
std::vector<std::string> handOnInstance(InstanceServer server);
std::optional<InstanceServer> takeHandedOnInstance(std::vector<std::string_view>& args);

// The socket's (or the pipe's) name for the current user and display.
std::string instanceSocketPath();

}  // namespace tagweiser::platform
