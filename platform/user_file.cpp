// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_file.hpp"

#include <cstdlib>

namespace tagweiser::platform {

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string userConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return joinPath(home, ".config");
    throw FileError("kein persönlicher Ordner (HOME) bekannt");
}

}  // namespace tagweiser::platform
