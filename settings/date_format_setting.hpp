// The per-user DateFormat setting: organisation "Brennholt", application "Tagweiser".
//
// On Windows it is the registry value HKEY_CURRENT_USER\Software\Brennholt\Tagweiser
// \DateFormat, read and written through QSettings.  Elsewhere it is the file
// Brennholt/Tagweiser.conf in the user's configuration folder ($XDG_CONFIG_HOME, or
// ~/.config), which people edit by hand: the value is the text after "=" as written
// (commas and all), and writing the default changes that one line only (see
// setting_text.hpp).
#pragma once

#include <QString>
#include <filesystem>

namespace tagweiser {

inline constexpr const char* kDateFormatKey = "DateFormat";
inline constexpr const char* kDefaultDateFormat = "dddd, dd.mm.yyyy";

struct DateFormatSetting {
    QString pattern;  // empty: copy the locale's short date
    QString error;    // a message for the error box, empty when all went well
};

// Reads the setting; writes the default when the value is missing or empty.
//   - the file cannot be opened or created: empty pattern, no error;
//   - the value is not text: empty pattern, «Ungültiger Datentyp für 'DateFormat'»;
//   - reading fails otherwise: empty pattern, «Konnte Daten für 'DateFormat' nicht holen»;
//   - writing the default fails, or the file holds lines that are not settings and so
//     is not rewritten: the default, «Konnte Daten für 'DateFormat' nicht setzen».
DateFormatSetting loadDateFormat();

#ifndef _WIN32
// The setting file, from the environment.
std::filesystem::path settingFilePath();
#endif

}  // namespace tagweiser
