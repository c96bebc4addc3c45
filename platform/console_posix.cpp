// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/console.hpp"

namespace tagweiser::platform {
namespace {

bool outputClosed = false;

// How the front tells the window program it starts that standard output was closed.
constexpr const char* kClosedOutput = "TAGWEISER_CLOSED_OUTPUT";

}  // namespace

void prepareStandardStreams() {
    if (const char* handed = std::getenv(kClosedOutput); handed != nullptr) {
        outputClosed = true;
        ::unsetenv(kClosedOutput);
    }
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: this one, as the ones below are open by now.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
        if (fd == STDOUT_FILENO) {
            outputClosed = true;
            ::setenv(kClosedOutput, "1", 1);  // for the window program, should it be started
        }
    }
    // Beyond a file-size limit a write then fails with EFBIG, reported as any failed
    // write, where the signal would end the program and leave its new file.
    ::signal(SIGXFSZ, SIG_IGN);
}

bool standardOutputClosed() {
    return outputClosed;
}

bool standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

}  // namespace tagweiser::platform
