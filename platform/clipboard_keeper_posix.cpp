// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard after the program's end on X11 (the helper) and Wayland (wl-copy).
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clipboard_keeper.hpp"
#include "platform/late_close.hpp"
#include "platform/programs_linux.hpp"
#include "platform/window_system.hpp"

namespace tagweiser::platform {
namespace {

// How long the program waits for the helper to own the clipboard: far longer than it
// takes on any machine that is not stalled.
constexpr int kHandOverMilliseconds = 30000;
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Writes the text to the pipe of a started program and closes it; false when the
// program did not start or did not take it all.  A program that dies early must not end
// this one with SIGPIPE.
bool handOver(bool started, int fd, const QByteArray& text) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    const bool handed = started && writeAll(fd, text);
    ::close(fd);
    ::sigaction(SIGPIPE, &previous, nullptr);
    return handed;
}

// Starts a program in a session of its own with input on its standard input and, when
// output is not -1, output on its standard output (posix_spawn: no copy of this
// process's memory is made); a program named without a path is looked up in PATH.
// Standard error (and standard output when not given) is /dev/null, and of the other
// descriptors it has only the inherited ones, as 3, 4 and on: it may outlive this
// program by hours and must not hold open what this one was given (a pipe a shell
// waits on to close: «x=$(tagweiser 2>&1)» would not end).  False when it could not
// start.
bool spawnInOwnSession(const char* program, char* const argv[], int input, int output, pid_t* pid,
                       const std::vector<int>& inherited = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    if (output != -1)
        posix_spawn_file_actions_adddup2(&actions, output, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // First above all of them, then down to 3, 4, ...: no descriptor is overwritten
    // before it is moved.
    int above = 2;
    for (const int fd : inherited) above = std::max(above, fd);
    const int count = static_cast<int>(inherited.size());
    for (int i = 0; i < count; ++i)
        posix_spawn_file_actions_adddup2(&actions, inherited[static_cast<std::size_t>(i)],
                                         above + 1 + i);
    for (int i = 0; i < count; ++i)
        posix_spawn_file_actions_adddup2(&actions, above + 1 + i, 3 + i);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3 + count);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int error = posix_spawnp(pid, program, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0;
}

// The window that owns the X11 clipboard now (this program's, as Qt made it), as the
// helper's argument: the helper takes the clipboard only while that one still owns it.
std::string clipboardOwner() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) return {};
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr);
    if (atom == nullptr) return {};
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    std::free(atom);
    if (owner == nullptr) return {};
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", owner->owner);
    std::free(owner);
    return hex;
}

// Starts the helper with data on its standard input and ready on its standard output.
bool startHelper(int data, int ready) {
    const std::string program = siblingProgram("tagweiser-clipboard");
    if (program.empty()) return false;
    std::string owner = clipboardOwner();
    char* const argv[] = {const_cast<char*>(program.c_str()),
                          owner.empty() ? nullptr : owner.data(), nullptr};
    pid_t pid = 0;
    // It outlives this program, which ends right after the hand-over, and takes the
    // descriptors along whose last close would hold up that end.
    return spawnInOwnSession(program.c_str(), argv, data, ready, &pid, lateDescriptors());
}

// Wayland: wl-copy (wl-clipboard) takes the text from its standard input and keeps it,
// through the compositor's data-control protocol where there is one, until another
// client sets the clipboard.  It runs in the foreground of a session of its own, so
// this program sees it take the clipboard over: Qt reports the loss of ownership, or,
// when the program offered nothing itself, the new offer.
bool handToWlCopy(const QByteArray& text) {
    int data[2];
    if (::pipe2(data, O_CLOEXEC) != 0) return false;
    char program[] = "wl-copy";
    char foreground[] = "--foreground";
    char type[] = "--type";
    char mime[] = "text/plain;charset=utf-8";
    char* const argv[] = {program, foreground, type, mime, nullptr};
    pid_t pid = 0;
    const bool started = spawnInOwnSession(program, argv, data[0], -1, &pid);
    ::close(data[0]);
    if (!handOver(started, data[1], text)) return false;

    // Until wl-copy owns the clipboard the text is still ours to serve; a wl-copy that
    // ends before (no clipboard it can reach) leaves it with this program.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours = clipboard->ownsClipboard();
    QEventLoop loop;
    QObject::connect(clipboard, &QClipboard::changed, &loop, &QEventLoop::quit);
    QTimer check;
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        int status = 0;
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (ended || waited.elapsed() > kHandOverMilliseconds) loop.quit();
    });
    check.start(20);
    if (!ours || clipboard->ownsClipboard()) loop.exec();
    return !ended && !clipboard->ownsClipboard();
}

}  // namespace

bool copyToOutliveProgram(const QString& text) {
    if (!onWayland()) return false;
    const QByteArray bytes = text.toUtf8();
    return !bytes.isEmpty() && handToWlCopy(bytes);
}

bool keepClipboardAfterExit() {
    if (onWayland()) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->ownsClipboard()) return true;
        const QByteArray text = clipboard->text().toUtf8();
        return !text.isEmpty() && handToWlCopy(text);
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;  // others keep it themselves
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) return true;
    const QByteArray text = clipboard->text().toUtf8();
    if (text.isEmpty()) return false;

    int data[2], ready[2];
    if (::pipe2(data, O_CLOEXEC) != 0) return false;
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        return false;
    }
    const bool started = startHelper(data[0], ready[1]);
    ::close(data[0]);
    ::close(ready[1]);
    const bool handed = handOver(started, data[1], text);
    if (handed) {
        // The helper writes a byte once it owns the clipboard, or closes the pipe when
        // it cannot.  Until then the text is still ours to serve: the event loop runs
        // and answers pastes, up to the deadline (a stopped helper must not keep this
        // program for ever).
        QEventLoop loop;
        QSocketNotifier answer(ready[0], QSocketNotifier::Read);
        QObject::connect(&answer, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        QTimer::singleShot(kHandOverMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ::fcntl(ready[0], F_SETFL, O_NONBLOCK);  // past the deadline nothing is waited for
    char owned = 0;
    const bool helperOwns = handed && ::read(ready[0], &owned, 1) == 1 && owned == '1';
    ::close(ready[0]);
    return helperOwns;
}

}  // namespace tagweiser::platform
