// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's autostart entry ($XDG_CONFIG_HOME/autostart/tagweiser.desktop), written
// and read back.
#include <stdexcept>
#include <string>

#include "platform/autostart.hpp"
#include "platform/programs.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {

std::string setAutostart(bool on, bool tray) {
    const std::string file = autostartEntryPath();
    if (!on) {
        removeUserFile(file);
        return "Autostart aus: " + file;
    }
    writeUserFile(file, autostartEntry(frontProgramPath(), tray));
    return "Autostart an: " + file;
}

std::optional<bool> autostartInTray() {
    const FileContents entry = readUserFile(autostartEntryPath(), std::size_t{1} << 16);
    if (!entry.exists) return std::nullopt;
    // The Exec line of the entry as this program writes it, or as the user changed it.
    std::string_view text = entry.bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.starts_with("Exec=")) return line.find(" --tray") != std::string_view::npos;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace tagweiser::platform
