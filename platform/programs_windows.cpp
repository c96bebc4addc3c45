// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/programs.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {

bool windowIsFront() {
    return true;
}

std::string programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return "tagweiser";
        if (n < path.size()) {
            path.resize(n);
            return utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string programDataFile(const std::string& name) {
    std::wstring dir(MAX_PATH, L'\0');
    if (const DWORD n = ::GetEnvironmentVariableW(L"TAGWEISER_DATA_DIR", dir.data(),
                                                  static_cast<DWORD>(dir.size()));
        n > 0 && n < dir.size()) {
        dir.resize(n);
        const std::string file = utf8FromWide(dir) + "\\" + name;
        const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(file).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0
                   ? file
                   : std::string();
    }
    const std::string program = programPath();
    const std::size_t slash = program.find_last_of("\\/");
    if (slash == std::string::npos) return {};
    std::string file = program.substr(0, slash + 1) + name;
    const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {};
    return file;
}

std::string frontProgramPath() {
    return programPath();  // tagweiser.exe is front and window at once
}

}  // namespace tagweiser::platform
