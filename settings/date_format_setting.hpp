// The per-user DateFormat setting (see setting_store.hpp for where it lives).  In the
// file the value is the text after "=" as written (commas and all), and writing the
// default changes that one line only.
#pragma once

#include <QString>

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

}  // namespace tagweiser
