// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {

std::string portableSettingFile() {
    return {};
}

std::string userDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return joinPath(xdg, "Brennholt/Tagweiser");
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return joinPath(home, ".local/share/Brennholt/Tagweiser");
    throw FileError("kein persönlicher Ordner (HOME) bekannt");
}

SettingPlace userSettingPlace() {
    return {SettingPlace::Kind::File, joinPath(userConfigFolder(), "Brennholt/Tagweiser.conf")};
}

}  // namespace tagweiser::platform
