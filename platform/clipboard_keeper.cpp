#include "platform/clipboard_keeper.hpp"

#include <string>

#include "platform/programs.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef TAGWEISER_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tagweiser::platform {

bool clipboardManagerRunning() {
#ifdef TAGWEISER_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) return false;
    static const char kName[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
        free(owner);
    }
    free(atom);
    return owned;
#else
    return false;
#endif
}

#ifndef _WIN32
namespace {

// How long the program waits for the helper to own the clipboard: far longer than it
// takes on any machine that is not stalled.
constexpr int kHandOverMilliseconds = 30000;
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Starts the helper detached (a grandchild in a session of its own) with data on its
// standard input and ready on its standard output.  False when it could not start.
bool startHelper(int data, int ready) {
    const std::string program = siblingProgram("tagweiser-clipboard");
    if (program.empty()) return false;
    const char* const argv[] = {program.c_str(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {  // only async-signal-safe calls from here to exec
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        ::dup2(data, 0);
        ::dup2(ready, 1);
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace
#endif

void keepClipboardAfterExit() {
#ifndef _WIN32
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;  // others keep it themselves
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) return;
    if (clipboardManagerRunning()) return;  // Qt hands the text to the manager on exit
    const QByteArray text = clipboard->text().toUtf8();
    if (text.isEmpty()) return;

    int data[2], ready[2];
    if (::pipe2(data, O_CLOEXEC) != 0) return;
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        return;
    }
    const bool started = startHelper(data[0], ready[1]);
    ::close(data[0]);
    ::close(ready[1]);
    // A helper that dies early must not end this program with SIGPIPE.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    const bool handed = started && writeAll(data[1], text);
    ::close(data[1]);
    ::sigaction(SIGPIPE, &previous, nullptr);
    if (handed) {
        // The helper writes a byte once it owns the clipboard, or closes the pipe when
        // it cannot.  Until then the text is still ours to serve.
        pollfd p{ready[0], POLLIN, 0};
        while (::poll(&p, 1, kHandOverMilliseconds) < 0 && errno == EINTR) {
        }
    }
    ::close(ready[0]);
#endif
}

}  // namespace tagweiser::platform
