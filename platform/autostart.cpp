// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autostart.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/error_text.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {

std::string autostartEntryPath() {
    return joinPath(userConfigFolder(), "autostart/tagweiser.desktop");
}

std::optional<std::string> execArgument(std::string_view argument) {
    constexpr std::string_view kReserved = " \t\"'\\><~|&;$*?#()`";
    bool quote = argument.empty();
    for (const char c : argument) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return std::nullopt;
        quote = quote || kReserved.find(c) != std::string_view::npos;
    }
    std::string out = quote ? "\"" : "";
    for (const char c : argument) {
        if (c == '%') {
            out += "%%";
        } else if (c == '\\') {
            out += R"(\\\\)";  // escaped for the quoting, then for the string value
        } else if (c == '"' || c == '`' || c == '$') {
            out += "\\\\";
            out += c;
        } else {
            out += c;
        }
    }
    if (quote) out += '"';
    return out;
}

std::string autostartEntry(std::string_view programPath, bool tray) {
    const auto program = execArgument(programPath);
    if (!program)
        throw std::runtime_error(
            "der Pfad des Programms enthält Steuerzeichen und kann nicht "
            "in einem Starter stehen");
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tagweiser\n"
           "Comment=Kalender mit Kalenderwoche und Feiertagen im Infobereich\n"
           "Exec=" +
           *program + (tray ? " --tray" : "") +
           "\n"
           "Icon=tagweiser\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string runCommand(std::string_view programPath, bool tray) {
    // A Windows path cannot hold a double quote, so quoting it is enough.
    return "\"" + std::string(programPath) + "\"" + (tray ? " --tray" : "");
}

}  // namespace tagweiser::platform
