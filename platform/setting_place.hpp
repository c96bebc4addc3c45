// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's settings live: a file that people edit by hand (on Linux
// $XDG_CONFIG_HOME/Brennholt/Tagweiser.conf, or ~/.config), or the registry key
// HKEY_CURRENT_USER\Software\Brennholt\Tagweiser on Windows, where a file Tagweiser.ini
// beside tagweiser.exe (the portable mode) takes the registry's place.
#pragma once

#include <string>

namespace tagweiser::platform {

struct SettingPlace {
    enum class Kind { File, Registry };
    Kind kind = Kind::File;
    std::string path;  // the file, or the key under HKEY_CURRENT_USER
};

// Raises FileError when the place of the file cannot be known (no home folder).
SettingPlace userSettingPlace();

// The user's own data (the school holidays they import): $XDG_DATA_HOME/Brennholt/Tagweiser
// (or ~/.local/share), on Windows %LOCALAPPDATA%\Brennholt\Tagweiser, in the portable mode
// the program's folder.  Raises FileError when it cannot be known.
std::string userDataFolder();

// The portable mode's Tagweiser.ini beside the program; empty when there is none (and
// always on Linux).
std::string portableSettingFile();

}  // namespace tagweiser::platform
