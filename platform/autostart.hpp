// SPDX-License-Identifier: GPL-3.0-or-later
// What starts the program at login (in the tray, unless the settings dialog said
// otherwise): the desktop's autostart entry, on Windows the per-user Run key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagweiser::platform {

// $XDG_CONFIG_HOME/autostart/tagweiser.desktop; a relative XDG_CONFIG_HOME counts as
// unset (~/.config).  Raises std::runtime_error when neither is known.
std::string autostartEntryPath();

// One argument of an Exec line, quoted and escaped by the Desktop Entry rules (reserved
// characters in double quotes, % as %%, backslashes doubled for the string value).
// nullopt for text an Exec line cannot carry (control characters such as a newline).
std::optional<std::string> execArgument(std::string_view argument);

// The whole entry for a program at programPath.
std::string autostartEntry(std::string_view programPath, bool tray = true);

// The Run key's command for a program at programPath (Windows).
std::string runCommand(std::string_view programPath, bool tray = true);

// Writes or removes the entry (or Run value); returns the line to print.  Raises std::runtime_error
// with a German message when that fails.
std::string setAutostart(bool on, bool tray = true);

// nullopt when there is no entry; otherwise whether it starts the program in the tray.
// Raises std::runtime_error when the entry cannot be read.
std::optional<bool> autostartInTray();

}  // namespace tagweiser::platform
