// The per-user DateFormat setting: organisation "Brennholt", application "Tagweiser".
//
// On Windows it is the registry value HKEY_CURRENT_USER\Software\Brennholt\Tagweiser
// \DateFormat.  Elsewhere it is ~/.config/Brennholt/Tagweiser.conf, a plain key=value
// file that people edit by hand: a value is the text after '=' as written (commas and
// all), so "DateFormat=dddd, dd.mm.yyyy" means exactly that pattern.
#pragma once

#include <QSettings>
#include <QString>

namespace tagweiser {

inline constexpr const char* kDateFormatKey = "DateFormat";
inline constexpr const char* kDefaultDateFormat = "dddd, dd.mm.yyyy";

// The settings format used for the file (the native registry on Windows).
QSettings::Format settingsFormat();

struct DateFormatSetting {
    QString pattern;  // empty: copy the locale's short date
    QString error;    // a message for the error box, empty when all went well
};

// Reads the setting; writes the default when the value is missing or empty.
//   - the file cannot be opened or created: empty pattern, no error;
//   - the value is not text: empty pattern, «Ungültiger Datentyp für 'DateFormat'»;
//   - reading fails otherwise: empty pattern, «Konnte Daten für 'DateFormat' nicht holen»;
//   - writing the default fails: the default, «Konnte Daten für 'DateFormat' nicht setzen».
DateFormatSetting loadDateFormat();

// The file format itself, for tests: parses and writes the key=value text.
bool readSettingsText(const QByteArray& text, QSettings::SettingsMap& map);
QByteArray writeSettingsText(const QSettings::SettingsMap& map);

}  // namespace tagweiser
