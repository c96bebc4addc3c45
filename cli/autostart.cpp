/*
 * Switches the start at login on and off through a desktop entry in the user's configuration
 * folder, and reads back whether it starts in the tray. Writing builds the whole entry from the
 * program path, escaped for its Exec line; switching off removes the file. Reading relies on the
 * literal " --tray" that writing appends, so the two must change together.
 */
#include "cli/autostart.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/error_text.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::cli {

std::filesystem::path autostartEntryPath() {
    return platform::userConfigFolder() / "autostart" / "tagweiser.desktop";
}

std::optional<std::string> execArgument(std::string_view argument) {
    constexpr std::string_view kReserved = " \t\"'\\><~|&;$*?#()`";
    // An empty argument needs the quotes, or it would vanish from the command line.
    bool quote = argument.empty();
    for (const char c : argument) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, line breaks among them, would break the one-line entry, so the
        // argument is refused as a whole.
        if (u < 0x20 || u == 0x7f) return std::nullopt;
        quote = quote || kReserved.find(c) != std::string_view::npos;
    }
    std::string out = quote ? "\"" : "";
    for (const char c : argument) {
        if (c == '%') {
            // A single percent sign starts a field code in an Exec line, so "100%" becomes
            // "100%%".
            out += "%%";
        } else if (c == '\\') {
            // One backslash becomes four: reading the string value leaves two, and undoing the
            // quoting leaves one.
            out += R"(\\\\)";  // escaped for the quoting, then for the string value
        } else if (c == '"' || c == '`' || c == '$') {
            // Two backslashes go before the character: the string value turns them into one, which
            // then escapes the character inside the quotes.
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

std::string setAutostart(bool on, bool tray) {
    const std::filesystem::path file = autostartEntryPath();
    if (!on) {
        platform::removeUserFile(file);
        return "Autostart aus: " + file.string();
    }
    platform::writeUserFile(file, autostartEntry(platform::programPath(), tray));
    return "Autostart an: " + file.string();
}

std::optional<bool> autostartInTray() {
    const platform::FileContents entry =
        platform::readUserFile(autostartEntryPath(), std::size_t{1} << 16);
    if (!entry.exists) return std::nullopt;
    // The Exec line of the entry as this program writes it, or as the user changed it.
    std::string_view text = entry.bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The first Exec line decides; later ones are not looked at.
        if (line.starts_with("Exec=")) return line.find(" --tray") != std::string_view::npos;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // An entry without an Exec line counts as present but not in the tray, unlike a missing file,
    // which gives nullopt.
    return false;
}

}  // namespace tagweiser::cli
