// SPDX-License-Identifier: GPL-3.0-or-later
// The registry key, or in the portable mode the file Tagweiser.ini beside tagweiser.exe:
// a program kept in a folder of its own keeps its settings there too.
#include <windows.h>

#include "platform/programs.hpp"
#include "platform/setting_place.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {

std::string portableSettingFile() {
    const std::string program = programPath();
    const std::size_t slash = program.find_last_of("\\/");
    if (slash == std::string::npos) return {};
    std::string file = program.substr(0, slash + 1) + "Tagweiser.ini";
    const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {};
    return file;
}

SettingPlace userSettingPlace() {
    if (std::string file = portableSettingFile(); !file.empty())
        return {SettingPlace::Kind::File, std::move(file)};
    return {SettingPlace::Kind::Registry, "Software\\Brennholt\\Tagweiser"};
}

}  // namespace tagweiser::platform
