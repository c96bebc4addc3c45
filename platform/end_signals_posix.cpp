// SPDX-License-Identifier: GPL-3.0-or-later
// The end signals through a pipe: the handler only writes a byte, the event loop reads
// it and ends the program.
#include <fcntl.h>
#include <unistd.h>
#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/end_signals.hpp"

namespace tagweiser::platform {
namespace {

int writeEnd = -1;

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

void watchEndSignals(QObject* owner, const std::function<void()>& onEnd) {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // signals end it as before
    writeEnd = fds[1];
    const int readEnd = fds[0];
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [readEnd, onEnd] {
        std::array<char, 16> bytes{};
        while (::read(readEnd, bytes.data(), bytes.size()) > 0) {
        }
        onEnd();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &action, nullptr);
}

}  // namespace tagweiser::platform
