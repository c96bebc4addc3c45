// One running window per user and display.  A second start hands its request to the
// running program over a Unix socket in the user's runtime folder and ends.
//
// Why a socket and not the session bus: it works where there is no session bus (a bare
// X server, containers, some Wayland sessions); the second start needs no Qt and no
// D-Bus library, so it is over in a few milliseconds; and the resident program carries
// no bus connection or thread for it.  A start lock makes two starts at the same moment
// give one instance; a crashed instance leaves only a socket file that nobody answers
// on, which the next start replaces.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tagweiser::platform {

enum class InstanceRequest : char {
    Show = 's',  // show the window: restored from the tray, raised and focused
    Tray = 't',  // the program should run (in the tray): nothing visible happens
};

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
    };
    static Read readRequest(int connection);
    // Closes a connection that sent nothing in time.
    static void drop(int connection);

  private:
    int listening_;
    int runLock_;
};

struct InstanceStart {
    bool passed = false;      // a running instance took the request
    bool unanswered = false;  // one runs but does not answer (stopped, hung)
    std::string problem;      // why there is no single instance, in German; empty: none
    std::optional<InstanceServer> server;  // otherwise: this process is the instance
};

// Hands request to the running instance, or makes this process the instance.  Without a
// usable runtime folder neither happens (passed false, no server): the program simply
// runs on its own.  Every wait has a limit: a running instance that does not take the
// connection or answer in time, or a start lock held for longer, is «unanswered».
InstanceStart joinOrStartInstance(InstanceRequest request);

// The socket's path for the current user and display.
std::string instanceSocketPath();

}  // namespace tagweiser::platform
