// SPDX-License-Identifier: GPL-3.0-or-later
// The registry key, or in the portable mode the file Tagweiser.ini beside tagweiser.exe:
// a program kept in a folder of its own keeps its settings there too.
#include <windows.h>

#include "platform/programs.hpp"
#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"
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

std::string userDataFolder() {
    if (const std::string ini = portableSettingFile(); !ini.empty())
        return ini.substr(0, ini.find_last_of("\\/"));
    std::wstring folder(MAX_PATH, L'\0');
    const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(),
                                              static_cast<DWORD>(folder.size()));
    if (n == 0 || n >= folder.size())
        throw FileError("kein lokaler Anwendungsdaten-Ordner bekannt");
    folder.resize(n);
    return utf8FromWide(folder) + "\\Brennholt\\Tagweiser";
}

SettingPlace userSettingPlace() {
    if (std::string file = portableSettingFile(); !file.empty())
        return {SettingPlace::Kind::File, std::move(file)};
    return {SettingPlace::Kind::Registry, "Software\\Brennholt\\Tagweiser"};
}

}  // namespace tagweiser::platform
