// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/error_text.hpp"
#include "platform/programs_linux.hpp"
#include "platform/single_instance_linux.hpp"

namespace tagweiser::platform {
namespace {

// How long a second start waits for the running instance's answer.
constexpr int kAnswerMilliseconds = 3000;
// How long a start waits for another start to finish (it holds the start lock for at
// most one connect and one answer).
constexpr int kStartLockMilliseconds = 5000;

// How long --quit waits for the running program to have ended.
constexpr int kEndMilliseconds = 15000;

// A folder of the user's that nobody else can enter and the user can write to (the XDG
// base directory rules promise that of $XDG_RUNTIME_DIR; su, containers and broken
// sessions may set it to /tmp, or to a folder of mode 0500).
bool isPrivateFolder(const std::string& dir) {
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0 && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string fallbackFolder() {
    std::string dir = "/tmp/tagweiser-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    return isPrivateFolder(dir) ? dir : std::string();
}

// The user's own runtime folder: $XDG_RUNTIME_DIR when it is private, else
// /tmp/tagweiser-UID when that is; empty when neither is.
std::string runtimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR");
        xdg != nullptr && xdg[0] == '/' && isPrivateFolder(xdg))
        return xdg;
    return fallbackFolder();
}

// The display the window would open on, as part of a file name: for X11 the host and
// display number.  ":71", ":71.0", "unix:71" and "localhost:71" are the same display;
// the screen does not matter.
std::string displayName() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool isWayland = wayland != nullptr && *wayland != '\0';
    const char* d = isWayland ? wayland : std::getenv("DISPLAY");
    std::string name = d != nullptr && *d != '\0' ? d : "default";
    if (!isWayland) {
        if (const std::size_t colon = name.rfind(':'); colon != std::string::npos) {
            if (const std::size_t dot = name.find('.', colon); dot != std::string::npos)
                name.erase(dot);
            const std::string host = name.substr(0, colon);
            if (host == "unix" || host == "localhost") name.erase(0, colon);
        }
    }
    for (char& c : name)
        if (c == '/' || c == ':') c = '_';
    return name;
}

int openLock(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// A socket that does not wait, with address set to path; -1 when path is too long for
// a socket or none can be made.
int socketFor(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Connects to a running instance without waiting: the socket, -1 when none listens,
// -2 when one listens but takes no more connections (its queue is full: it hangs).
int connectTo(const std::string& path) {
    sockaddr_un address{};
    const int fd = socketFor(path, address);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EAGAIN ? -2 : -1;
    }
    return fd;
}

// The socket's other end (SO_PEERCRED): an answer from another user is not believed;
// its process is what --quit waits for.
struct Peer {
    bool thisUser = false;
    pid_t pid = 0;
};
Peer peerOf(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return {};
    return {peer.uid == ::getuid(), peer.pid};
}

// Whether text can be an activation token: printable ASCII, not too long.
bool isTokenText(std::string_view text) {
    if (text.empty() || text.size() > kMaxActivationToken) return false;
    for (const char c : text)
        if (c <= ' ' || c > '~') return false;
    return true;
}

enum class Answer { Given, None, Closed };

// Sends the request (with Show, the start's activation token after it) and waits a
// limited time for the answer.  Closed: the instance closed the connection without one
// (it is ending).
Answer pass(int fd, InstanceRequest request) {
    std::string message(1, static_cast<char>(request));
    if (const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
        request == InstanceRequest::Show && token != nullptr && isTokenText(token))
        message += token;
    Answer answer = Answer::Closed;
    if (::send(fd, message.data(), message.size(), MSG_NOSIGNAL) ==
        static_cast<ssize_t>(message.size())) {
        pollfd p{fd, POLLIN, 0};
        char byte = 0;
        int ready = 0;
        while ((ready = ::poll(&p, 1, kAnswerMilliseconds)) < 0 && errno == EINTR) {
        }
        const ssize_t n = ready == 1 ? ::recv(fd, &byte, 1, MSG_DONTWAIT) : -1;
        answer = n == 1 ? Answer::Given : ready == 1 ? Answer::Closed : Answer::None;
    }
    ::close(fd);
    return answer;
}

// Waits, a limited time, until nobody holds the run lock: the instance has ended.
bool waitForEnd(const std::string& socketPath, int milliseconds) {
    const int lock = ::open((socketPath + ".run").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) return errno == ENOENT;
    bool ended = false;
    for (int waited = 0; !ended && waited <= milliseconds; waited += 10) {
        ended = ::flock(lock, LOCK_SH | LOCK_NB) == 0;
        if (!ended) ::poll(nullptr, 0, 10);
    }
    ::close(lock);
    return ended;
}

// Waits, a limited time, until the instance's process has ended.  Not the run lock: a
// start that meets the ending program takes that lock at once, and the lock would never
// be seen free.  Without the process known (or pidfds) the lock tells.
bool waitForEndOf(pid_t pid, const std::string& socketPath, int milliseconds) {
    // glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage: the system call.
    const int process = pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1;
    if (process < 0) {
        if (pid > 0 && errno == ESRCH) return true;
        return waitForEnd(socketPath, milliseconds);
    }
    pollfd p{process, POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&p, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    ::close(process);
    return ready == 1;
}

// Takes the start lock, waiting at most kStartLockMilliseconds.
bool lockWithLimit(int fd) {
    for (int waited = 0; waited <= kStartLockMilliseconds; waited += 20) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        ::poll(nullptr, 0, 20);
    }
    return false;
}

int listenOn(const std::string& path) {
    sockaddr_un address{};
    const int fd = socketFor(path, address);
    if (fd < 0) return -1;
    ::unlink(path.c_str());  // a crashed instance's socket, answered by nobody
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The socket's name in a folder, empty when it would be too long for a socket.
std::string socketIn(const std::string& dir) {
    const std::string path = dir + "/tagweiser-" + displayName() + ".sock";
    return dir.empty() || path.size() + 6 >= sizeof(sockaddr_un::sun_path) ? std::string() : path;
}

// Where the instance's socket may be, the first the place to start one: the user's
// runtime folder, and /tmp/tagweiser-UID, where a start from a broken environment (no
// or a foreign XDG_RUNTIME_DIR) makes it.
std::vector<std::string> socketPlaces() {
    std::vector<std::string> places;
    for (const std::string& dir : {runtimeFolder(), fallbackFolder()})
        if (const std::string path = socketIn(dir);
            !path.empty() && std::find(places.begin(), places.end(), path) == places.end())
            places.push_back(path);
    return places;
}

// One try at one place: hands the request on, or finds nobody there.
// The instance's process is told where it is known.
enum class Outcome { Passed, Unanswered, Foreign, Ending, Nobody };
Outcome tryPlace(const std::string& socketPath, InstanceRequest request, pid_t& instance) {
    instance = 0;
    const int fd = connectTo(socketPath);
    if (fd == -2) return Outcome::Unanswered;
    if (fd < 0) {
        // Nobody listens; a program that still holds the run lock is ending.
        return waitForEnd(socketPath, 0) ? Outcome::Nobody : Outcome::Ending;
    }
    const Peer peer = peerOf(fd);
    if (!peer.thisUser) {
        ::close(fd);
        return Outcome::Foreign;
    }
    instance = peer.pid;
    switch (pass(fd, request)) {
        case Answer::Given:
            return Outcome::Passed;
        case Answer::None:
            return Outcome::Unanswered;
        case Answer::Closed:
            break;
    }
    return Outcome::Ending;
}

// The program that listened ends: its socket goes, and so do the links to it in the
// other places, while it still holds the run lock (a start meanwhile waits for that).
// A killed program leaves them; the next start replaces them.
void removeSocketAndLinks(int listening) {
    sockaddr_un address{};
    socklen_t length = sizeof address;
    if (::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sun_family != AF_UNIX || address.sun_path[0] == '\0')
        return;
    const std::string home(address.sun_path, ::strnlen(address.sun_path, sizeof address.sun_path));
    for (const std::string& place : socketPlaces()) {
        if (place == home) continue;
        char target[sizeof address.sun_path + 1] = {};
        const ssize_t n = ::readlink(place.c_str(), target, sizeof target - 1);
        if (n > 0 && home == std::string(target, static_cast<std::size_t>(n)))
            ::unlink(place.c_str());
    }
    ::unlink(home.c_str());
}

}  // namespace

std::string instanceSocketPath() {
    const std::vector<std::string> places = socketPlaces();
    return places.empty() ? std::string() : places.front();
}

InstanceStart joinOrStartInstance(InstanceRequest request) {
    const std::vector<std::string> places = socketPlaces();
    InstanceStart result;
    if (places.empty()) {
        result.problem = "kein eigener Ordner für den Socket (XDG_RUNTIME_DIR und /tmp/tagweiser-" +
                         std::to_string(::getuid()) + ")";
        result.ended = false;
        return result;
    }
    const std::string& home = places.front();
    // The start lock is held only while starting: a second start waits here until the
    // first listens, then finds it.
    const int startLock = openLock(home + ".start");
    if (startLock < 0) {
        result.problem = "konnte " + home + ".start nicht anlegen: " + errorText(errno);
        result.ended = false;
        return result;
    }
    // A program that is ending (it was asked to, or it is quitting) answers no more: a
    // start waits for its end and then is the instance; a --quit has its way.
    for (int round = 0; round < 4; ++round) {
        if (!lockWithLimit(startLock)) {
            ::close(startLock);
            result.unanswered = true;
            return result;
        }
        bool ending = false;
        for (const std::string& place : places) {
            pid_t instance = 0;
            switch (tryPlace(place, request, instance)) {
                case Outcome::Passed:
                    ::close(startLock);
                    result.passed = true;
                    // --quit returns once the program has ended.
                    if (request == InstanceRequest::Quit)
                        result.ended = waitForEndOf(instance, place, kEndMilliseconds);
                    return result;
                case Outcome::Unanswered:
                    ::close(startLock);
                    result.unanswered = true;
                    return result;
                case Outcome::Foreign:
                    ::close(startLock);
                    result.problem = "der Socket " + place + " gehört einem anderen Benutzer";
                    return result;
                case Outcome::Ending:
                    ending = true;
                    if (request == InstanceRequest::Quit) {
                        ::close(startLock);
                        result.passed = true;
                        result.ended = waitForEndOf(instance, place, kEndMilliseconds);
                        return result;
                    }
                    break;
                case Outcome::Nobody:
                    break;
            }
            if (ending) {
                ::flock(startLock, LOCK_UN);
                waitForEnd(place, kStartLockMilliseconds);
                break;
            }
        }
        if (ending) continue;
        // Nobody runs: a Quit has nothing to end; any other start is the instance.
        if (request != InstanceRequest::Quit) {
            const int runLock = openLock(home + ".run");
            // Held for the program's life: nobody replaces the socket of a living one.
            if (runLock >= 0 && ::flock(runLock, LOCK_EX | LOCK_NB) == 0) {
                if (const int listening = listenOn(home); listening >= 0) {
                    result.server.emplace(InstanceServer::ChannelPtr(
                        new InstanceServer::Channel(listening, runLock)));
                    // A start from another environment looks in the other places: a
                    // link there leads it here.
                    for (std::size_t i = 1; i < places.size(); ++i) {
                        ::unlink(places[i].c_str());  // nobody answered there
                        (void)!::symlink(home.c_str(), places[i].c_str());
                    }
                } else {
                    result.problem =
                        "konnte den Socket " + home + " nicht anlegen: " + errorText(errno);
                    ::close(runLock);
                }
            } else if (runLock >= 0) {
                ::close(runLock);
                ::flock(startLock, LOCK_UN);
                waitForEnd(home, kStartLockMilliseconds);
                continue;
            } else {
                result.problem = "konnte " + home + ".run nicht anlegen: " + errorText(errno);
            }
        }
        ::close(startLock);
        return result;
    }
    ::close(startLock);
    result.unanswered = true;
    return result;
}

void InstanceServer::Close::operator()(Channel* channel) const noexcept {
    delete channel;
}

InstanceServer::Channel::~Channel() {
    if (listening >= 0) {
        if (runLock >= 0) removeSocketAndLinks(listening);
        ::close(listening);
    }
    if (runLock >= 0) ::close(runLock);
}

std::pair<int, int> InstanceServer::Channel::release() {
    return {std::exchange(listening, -1), std::exchange(runLock, -1)};
}

int InstanceServer::Channel::accept() const {
    return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
}

namespace {

// Descriptors released by the process that started this one; nullopt when they are not
// a listening socket and an open file.
std::optional<InstanceServer> adopt(int listening, int runLock) {
    struct stat socketInfo {
    }, lockInfo{};
    if (listening < 0 || runLock < 0 || ::fstat(listening, &socketInfo) != 0 ||
        !S_ISSOCK(socketInfo.st_mode) || ::fstat(runLock, &lockInfo) != 0 ||
        !S_ISREG(lockInfo.st_mode))
        return std::nullopt;
    ::fcntl(listening, F_SETFD, FD_CLOEXEC);
    ::fcntl(runLock, F_SETFD, FD_CLOEXEC);
    return InstanceServer(
        InstanceServer::ChannelPtr(new InstanceServer::Channel(listening, runLock)));
}

}  // namespace

std::vector<std::string> handOnInstance(InstanceServer server) {
    const auto [listening, lock] = server.channel().release();
    if (!keepAcrossExec(listening) || !keepAcrossExec(lock)) return {};
    return {"--instance-fds", std::to_string(listening) + "," + std::to_string(lock)};
}

std::optional<InstanceServer> takeHandedOnInstance(std::vector<std::string_view>& args) {
    std::optional<InstanceServer> instance;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--instance-fds") continue;
        int listening = -1, lock = -1;
        if (std::sscanf(std::string(args[i + 1]).c_str(), "%d,%d", &listening, &lock) == 2)
            instance = adopt(listening, lock);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
    }
    return instance;
}

InstanceRead readInstanceRequest(int connection) {
    // One byte more than a message may have: a longer token is not taken cut short.
    char message[2 + kMaxActivationToken] = {};
    const ssize_t n = ::recv(connection, message, sizeof message, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return {};
    InstanceRead read{true, std::nullopt, {}};
    if (n >= 1) {
        read.request = requestOfByte(message[0]);
        // The start sends its message at once: what came with the byte is the token.
        const std::string_view token(message + 1, static_cast<std::size_t>(n - 1));
        if (read.request == InstanceRequest::Show && isTokenText(token))
            read.activationToken = std::string(token);
        // A start that has given up waiting is gone: its request is dropped, not
        // carried out behind a failure it has reported.
        const char answer = '1';
        if (::send(connection, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) read.request.reset();
    }
    ::close(connection);
    return read;
}

void dropInstanceConnection(int connection) {
    ::close(connection);
}

}  // namespace tagweiser::platform
