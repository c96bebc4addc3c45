// Where the user's settings live: a file that people edit by hand (on Linux
// $XDG_CONFIG_HOME/Brennholt/Tagweiser.conf, or ~/.config), or the registry key
// HKEY_CURRENT_USER\Software\Brennholt\Tagweiser on Windows.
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

}  // namespace tagweiser::platform
