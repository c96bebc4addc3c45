// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/user_settings.hpp"

#include <QStringList>
#include <array>
#include <stdexcept>

#include "platform/autostart.hpp"
#include "settings/setting_store.hpp"

namespace tagweiser {
namespace {

QString message(const char* text, const char* key) {
    return QString::fromUtf8(text).arg(QString::fromUtf8(key));
}

SettingError error(const char* text, const char* key, const QString& reason = {}) {
    return {message(text, key), reason};
}

SettingError notSet(const char* key, const QString& reason = {}) {
    return error("Konnte Daten für '%1' nicht setzen", key, reason);
}

// One setting of the store: its key, its value when it is missing, how its text is read
// (false: the text is no value of it) and what it takes, as an error box says it.
struct SettingRow {
    const char* key;
    void (*setDefault)(UserSettings&);
    bool (*take)(const QString& text, UserSettings&);
    const char* accepted;
};

const std::array<SettingRow, 9> kSettings = {{
    {kDateFormatKey, [](UserSettings& s) { s.pattern = QString::fromLatin1(kDefaultDateFormat); },
     [](const QString& text, UserSettings& s) {
         s.pattern = text;
         return true;
     },
     "ein Datumsmuster"},
    {kStateKey, [](UserSettings& s) { s.state.reset(); },
     [](const QString& text, UserSettings& s) {
         s.state = areaFromCode(text.trimmed().toStdString());
         return s.state.has_value();
     },
     "ein Bundesland, Land oder Kanton wie BY, AT-9 oder CH-ZH, oder DE, AT, CH (tagweiser "
     "--help nennt alle)"},
    // «true» or «false», as the dialog writes it.
    {kWeekInTrayIconKey, [](UserSettings& s) { s.weekInTrayIcon = false; },
     [](const QString& text, UserSettings& s) {
         s.weekInTrayIcon = text.trimmed() == QLatin1String("true");
         return s.weekInTrayIcon || text.trimmed() == QLatin1String("false");
     },
     "true oder false"},
    {kWeekStartKey, [](UserSettings& s) { s.mondayFirst = false; },
     [](const QString& text, UserSettings& s) {
         s.mondayFirst = text.trimmed() == QLatin1String("Montag");
         return s.mondayFirst || text.trimmed() == QLatin1String("Sonntag");
     },
     "Montag oder Sonntag"},
    {kSchoolHolidaysKey, [](UserSettings& s) { s.schoolHolidays = true; },
     [](const QString& text, UserSettings& s) {
         const std::optional<bool> yes = yesOrNo(text.trimmed().toStdString());
         s.schoolHolidays = yes.value_or(true);
         return yes.has_value();
     },
     "ja oder nein"},
    {kSchoolTypeKey, [](UserSettings& s) { s.schoolType = SchoolType::General; },
     [](const QString& text, UserSettings& s) {
         const std::optional<SchoolType> type = schoolTypeOf(text.trimmed().toStdString());
         s.schoolType = type.value_or(SchoolType::General);
         return type.has_value();
     },
     "allgemeinbildend oder beruflich"},
    {kLeaveDaysKey, [](UserSettings& s) { s.leaveHalves = 60; },
     [](const QString& text, UserSettings& s) {
         const std::optional<int> halves = halfDaysOf(text.trimmed().toStdString());
         s.leaveHalves = halves.value_or(60);
         return halves.has_value();
     },
     "Tage von 0 bis 366, auch halbe wie 30,5"},
    {kCarriedLeaveKey, [](UserSettings& s) { s.carriedHalves = 0; },
     [](const QString& text, UserSettings& s) {
         const std::optional<int> halves = halfDaysOf(text.trimmed().toStdString());
         s.carriedHalves = halves.value_or(0);
         return halves.has_value();
     },
     "Tage von 0 bis 366, auch halbe wie 2,5"},
    {kCarriedUntilKey, [](UserSettings& s) { s.carriedUntil = {}; },
     [](const QString& text, UserSettings& s) {
         const std::optional<DayOfYear> d = dayOfYearOf(text.trimmed().toStdString());
         s.carriedUntil = d.value_or(DayOfYear{});
         return d.has_value();
     },
     "einen Tag wie 31.03."},
}};

struct ReadResult {
    UserSettings settings;
    bool patternMissing = false;  // to be written back as the default
    std::vector<SettingError> errors;
    std::vector<const char*> unread;  // keys without a value that could be read
};

// Every setting of the store, read in one pass; what cannot be read gets its default.
ReadResult readAll(const UserSettings& start) {
    ReadResult r;
    r.settings = start;
    const StoredTexts store = readStoredTexts();
    if (store.state() != StoredTexts::State::Read) {
        // One box for the store: the first setting's, with the file and the reason.
        r.errors.push_back(
            error("Konnte Daten für '%1' nicht holen", kDateFormatKey, store.reason()));
        for (const SettingRow& row : kSettings) {
            row.setDefault(r.settings);
            r.unread.push_back(row.key);
        }
        r.settings.pattern.clear();  // a pattern that cannot be read: the short date
        return r;
    }
    for (const SettingRow& row : kSettings) {
        const StoredText value = store.value(row.key);
        const QString in = QStringLiteral("in „%1“").arg(store.where());
        switch (value.state) {
            case StoredText::State::Text:
                if (row.take(value.text, r.settings)) continue;
                r.errors.push_back(error(
                    "Ungültiger Wert für '%1'", row.key,
                    in + QStringLiteral(": %1 nimmt %2")
                             .arg(QString::fromUtf8(row.key), QString::fromUtf8(row.accepted))));
                break;
            case StoredText::State::Missing:
                row.setDefault(r.settings);
                r.patternMissing = r.patternMissing || row.key == kDateFormatKey;
                continue;
            case StoredText::State::NotText:
                r.errors.push_back(error("Ungültiger Datentyp für '%1'", row.key,
                                         in + QStringLiteral(": der Wert ist kein Text")));
                break;
            case StoredText::State::Unreadable:
                r.errors.push_back(error("Konnte Daten für '%1' nicht holen", row.key,
                                         in + QStringLiteral(": der Wert ist kein UTF-8")));
                break;
        }
        row.setDefault(r.settings);
        // A pattern that cannot be read is empty: the copy is the locale's short date.
        if (row.key == kDateFormatKey && value.state != StoredText::State::Text)
            r.settings.pattern.clear();
        r.unread.push_back(row.key);
    }
    return r;
}

QString stateCode(const std::optional<Area>& state) {
    return state ? QString::fromLatin1(state->code().data(),
                                       static_cast<qsizetype>(state->code().size()))
                 : QString();
}

}  // namespace

SettingError together(const std::vector<SettingError>& errors) {
    QStringList messages, reasons;
    for (const SettingError& e : errors) {
        if (!messages.contains(e.message)) messages << e.message;
        if (!e.reason.isEmpty() && !reasons.contains(e.reason)) reasons << e.reason;
    }
    return {messages.join(QLatin1Char('\n')), reasons.join(QLatin1Char('\n'))};
}

LoadedSettings loadSettings() {
    ReadResult read = readAll(UserSettings());
    LoadedSettings loaded{read.settings, std::move(read.errors)};
    if (read.patternMissing) {
        const StoreWrite write = writeStoredTexts({{kDateFormatKey, loaded.settings.pattern}});
        if (!write.written) loaded.errors.push_back(notSet(kDateFormatKey, write.reason));
    }
    return loaded;
}

UserSettings readSettings(const UserSettings& current) {
    const ReadResult read = readAll(current);
    UserSettings s = read.settings;
    // A value that cannot be read, or that is no value of its setting, stays as it is
    // in the window.
    for (const char* key : read.unread) {
        if (key == kDateFormatKey) s.pattern = current.pattern;
        if (key == kStateKey) s.state = current.state;
        if (key == kWeekInTrayIconKey) s.weekInTrayIcon = current.weekInTrayIcon;
        if (key == kWeekStartKey) s.mondayFirst = current.mondayFirst;
        if (key == kSchoolHolidaysKey) s.schoolHolidays = current.schoolHolidays;
        if (key == kSchoolTypeKey) s.schoolType = current.schoolType;
        if (key == kLeaveDaysKey) s.leaveHalves = current.leaveHalves;
        if (key == kCarriedLeaveKey) s.carriedHalves = current.carriedHalves;
        if (key == kCarriedUntilKey) s.carriedUntil = current.carriedUntil;
    }
    if (read.patternMissing) s.pattern = current.pattern;
    try {
        const std::optional<bool> inTray = platform::autostartInTray();
        s.autostart = inTray.has_value();
        s.autostartInTray = inTray.value_or(true);
    } catch (const std::runtime_error&) {
        s.autostart = false;  // an entry that cannot be read is one the dialog can replace
    }
    return s;
}

std::vector<SettingError> saveChangedSettings(const UserSettings& before,
                                              const UserSettings& after) {
    std::vector<std::pair<const char*, QString>> values;
    if (after.pattern != before.pattern) values.emplace_back(kDateFormatKey, after.pattern);
    if (after.state != before.state) values.emplace_back(kStateKey, stateCode(after.state));
    if (after.weekInTrayIcon != before.weekInTrayIcon)
        values.emplace_back(kWeekInTrayIconKey, after.weekInTrayIcon ? QStringLiteral("true")
                                                                     : QStringLiteral("false"));
    if (after.mondayFirst != before.mondayFirst)
        values.emplace_back(kWeekStartKey, after.mondayFirst ? QStringLiteral("Montag")
                                                             : QStringLiteral("Sonntag"));
    if (after.schoolHolidays != before.schoolHolidays)
        values.emplace_back(kSchoolHolidaysKey,
                            QString::fromLatin1(yesOrNoText(after.schoolHolidays)));
    if (after.schoolType != before.schoolType)
        values.emplace_back(kSchoolTypeKey, QString::fromLatin1(schoolTypeText(after.schoolType)));
    if (after.leaveHalves != before.leaveHalves)
        values.emplace_back(kLeaveDaysKey, QString::fromStdString(halfDaysText(after.leaveHalves)));
    if (after.carriedHalves != before.carriedHalves)
        values.emplace_back(kCarriedLeaveKey,
                            QString::fromStdString(halfDaysText(after.carriedHalves)));
    if (after.carriedUntil != before.carriedUntil)
        values.emplace_back(kCarriedUntilKey,
                            QString::fromStdString(dayOfYearText(after.carriedUntil)));
    std::vector<SettingError> errors;
    if (!values.empty()) {
        const StoreWrite write = writeStoredTexts(values);
        if (!write.written)
            for (const auto& [key, value] : values) errors.push_back(notSet(key, write.reason));
    }
    if (after.autostart != before.autostart ||
        (after.autostart && after.autostartInTray != before.autostartInTray)) {
        try {
            platform::setAutostart(after.autostart, after.autostartInTray);
        } catch (const std::runtime_error& e) {
            errors.push_back({QString::fromUtf8(e.what()), {}});
        }
    }
    return errors;
}

}  // namespace tagweiser
