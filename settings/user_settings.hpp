// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings: the copy pattern (DateFormat), the state whose public holidays
// are marked (Bundesland), whether the tray icon shows the week (WeekInTrayIcon), the
// grid's first weekday (Wochenbeginn: Montag or Sonntag), whether the views draw the
// school holidays (Schulferien: ja or nein) and of which schools (Schulart:
// allgemeinbildend or beruflich, for Mecklenburg-Vorpommern), kept where setting_store.hpp
// says, and whether the program starts at login (the desktop's autostart entry or the
// Run key).  Loading, saving and the texts of their error boxes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "calendar/area.hpp"
#include "settings/setting_keys.hpp"

namespace tagweiser {

struct UserSettings {
    QString pattern;            // the copy pattern; empty: the locale's short date
    std::optional<Area> state;  // none: no state's holidays
    bool autostart = false;     // start at login
    bool autostartInTray = true;
    bool weekInTrayIcon = false;  // the tray icon shows today's week instead of «31»
    bool mondayFirst = false;     // the grid's weeks start on Monday (else on Sunday)
    bool schoolHolidays = true;   // the views draw the state's school holidays
    SchoolType schoolType = SchoolType::General;
    int leaveHalves = 60;      // Urlaubstage: the year's leave, in half days
    int carriedHalves = 0;     // Resturlaub: carried over from last year
    DayOfYear carriedUntil{};  // Resturlaub verfällt am
    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

// What an error box says: the message, and the system's reason where there is one.
struct SettingError {
    QString message;
    QString reason;
    friend bool operator==(const SettingError&, const SettingError&) = default;
};

struct LoadedSettings {
    UserSettings settings;
    std::vector<SettingError> errors;  // in the order they should be shown
};

// At start: reads every setting in one pass of the file (a table of rows: key, default,
// reader); a missing or empty pattern becomes the default, which is written back.  What
// cannot be read gets its default, the pattern none (the copy is then the locale's short
// date), and an error whose second text names the file and the reason:
//   - the file cannot be read (too large, not readable, not a regular file, a folder in
//     its place): «Konnte Daten für 'DateFormat' nicht holen», once;
//   - a value is not text: «Ungültiger Datentyp für '…'»; not UTF-8: «Konnte Daten für
//     '…' nicht holen»;
//   - writing the default fails (or the file holds lines that are not settings): «Konnte
//     Daten für 'DateFormat' nicht setzen» and why;
//   - an unknown state, WeekInTrayIcon other than true or false, Wochenbeginn other
//     than Montag or Sonntag, Schulferien other than ja or nein, Schulart other than
//     allgemeinbildend or beruflich: «Ungültiger Wert für '…'», and what it takes.
// The autostart fields are not read (only the settings dialog needs them).
LoadedSettings loadSettings();

// Several errors as one box: each message on a line of its own, then their reasons.
SettingError together(const std::vector<SettingError>& errors);

// The settings as they are stored now, for the settings dialog; nothing is written.  A
// value that cannot be read keeps the one of current.
UserSettings readSettings(const UserSettings& current);

// Writes what differs between before and after, and nothing else; one error per value
// that could not be written («Konnte Daten für '…' nicht setzen» and why).
std::vector<SettingError> saveChangedSettings(const UserSettings& before,
                                              const UserSettings& after);

}  // namespace tagweiser
