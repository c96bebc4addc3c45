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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tagweiser::platform {

enum class InstanceRequest : char {
    Show = 's',  // show the window: restored from the tray, raised and focused
    Tray = 't',  // the program should run (in the tray): nothing visible happens
    Quit = 'q',  // end the running program (before an update replaces its files)
};

// The request a byte names; nullopt for any other byte.
std::optional<InstanceRequest> requestOfByte(char byte);

#ifdef _WIN32

// The running program's end of the pipe, served from the event loop: waitable() is
// signalled when a later start connects or sends, then serve() takes the next step.
class InstanceServer {
  public:
    explicit InstanceServer(void* pipe);
    InstanceServer(InstanceServer&& other) noexcept;
    InstanceServer& operator=(InstanceServer&& other) noexcept;
    InstanceServer(const InstanceServer&) = delete;
    ~InstanceServer();

    // The event handle for the event loop to wait on.
    void* waitable() const;
    // A request once its byte has come (answered); nullopt while none is complete.  Never
    // waits.
    std::optional<InstanceRequest> serve();
    // Whether a start is connected and has not yet been served to the end.
    bool busy() const;
    // Ends a connection that sent nothing in time and waits for the next.
    void dropStalled();

  private:
    struct Pipe;
    Pipe* pipe_;
};

#else

// The running program's end: a listening socket that the event loop watches.
class InstanceServer {
  public:
    InstanceServer(int listening, int runLock) : listening_(listening), runLock_(runLock) {}
    InstanceServer(InstanceServer&& other) noexcept;
    InstanceServer& operator=(InstanceServer&& other) noexcept;
    InstanceServer(const InstanceServer&) = delete;
    ~InstanceServer();

    int socket() const { return listening_; }
    // Gives up the descriptors (listening socket, run lock), e.g. to pass them to a
    // program this process is replaced by.
    std::pair<int, int> release();
    // Takes on descriptors released by the process that started this one; nullopt when
    // they are not a listening socket and an open file.
    static std::optional<InstanceServer> adopt(int listening, int runLock);
    // Takes a waiting connection off the socket, without waiting: its descriptor (for
    // the event loop to watch), or -1.
    int accept();
    // A connection's request once its byte has come: answered, and the connection closed
    // (done).  Not done: nothing to read yet, the connection stays open.  Never waits, so
    // a client that sends nothing cannot hold up the window.
    struct Read {
        bool done = false;
        std::optional<InstanceRequest> request;
        // Show: the second start's XDG_ACTIVATION_TOKEN, with which a Wayland compositor
        // lets the running window take the focus; empty when it had none.
        std::string activationToken;
    };
    static Read readRequest(int connection);
    // Closes a connection that sent nothing in time.
    static void drop(int connection);

  private:
    int listening_;
    int runLock_;
};

#endif

struct InstanceStart {
    bool passed = false;      // a running instance took the request
    bool unanswered = false;  // one runs but does not answer (stopped, hung)
    bool ended = true;        // Quit: the running instance has ended
    std::string problem;      // why there is no single instance, in German; empty: none
    std::optional<InstanceServer> server;  // otherwise: this process is the instance
};

// The longest activation token passed on; compositors' tokens are far shorter.
inline constexpr std::size_t kMaxActivationToken = 255;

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

// The instance the front handed on to the window program (--instance-fds L,R, which is
// taken out of args); Linux, where the two are separate programs.
std::optional<InstanceServer> takeHandedOnInstance(std::vector<std::string_view>& args);

// The socket's (or the pipe's) name for the current user and display.
std::string instanceSocketPath();

}  // namespace tagweiser::platform
