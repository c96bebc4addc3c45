// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/console.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {

namespace {

bool usable(DWORD which) {
    const HANDLE h = ::GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

}  // namespace

void prepareStandardStreams() {
    // Redirected streams (a pipe, a file) are inherited and used as they are; without
    // them the console of the command prompt that started the program, if any.
    if (!usable(STD_OUTPUT_HANDLE) || !usable(STD_ERROR_HANDLE)) {
        if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
            if (!usable(STD_OUTPUT_HANDLE)) (void)std::freopen("CONOUT$", "w", stdout);
            if (!usable(STD_ERROR_HANDLE)) (void)std::freopen("CONOUT$", "w", stderr);
            ::SetConsoleOutputCP(CP_UTF8);
        }
    }
    for (FILE* stream : {stdout, stderr})
        if (const int fd = _fileno(stream); fd >= 0) _setmode(fd, _O_BINARY);
}

bool standardOutputClosed() {
    return false;
}

bool standardOutputIsTerminal() {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!usable(STD_OUTPUT_HANDLE) || !::GetConsoleMode(out, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           ::SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return args;
}

}  // namespace tagweiser::platform
