// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include "platform/console.hpp"

namespace tagweiser::platform {

void prepareStandardStreams() {}

bool standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

}  // namespace tagweiser::platform
