#include "settings/user_settings.hpp"

#include <stdexcept>

#include "platform/autostart.hpp"
#include "settings/setting_store.hpp"

namespace tagweiser {
namespace {

QString message(const char* text, const char* key) {
    return QString::fromUtf8(text).arg(QString::fromLatin1(key));
}

SettingError error(const char* text, const char* key, const QString& reason = {}) {
    return {message(text, key), reason};
}

SettingError notSet(const char* key, const QString& reason = {}) {
    return error("Konnte Daten für '%1' nicht setzen", key, reason);
}

struct Read {
    std::optional<QString> pattern;  // nullopt: could not be read
    std::optional<SettingError> error;
};

Read readPattern() {
    const StoredText value = readStoredText(kDateFormatKey);
    switch (value.state) {
        case StoredText::State::Text:
            return {value.text, std::nullopt};
        case StoredText::State::Missing:
            return {QString(), std::nullopt};
        case StoredText::State::NoStore:
            return {std::nullopt, std::nullopt};
        case StoredText::State::NotText:
            return {std::nullopt, error("Ungültiger Datentyp für '%1'", kDateFormatKey)};
        case StoredText::State::Unreadable:
        case StoredText::State::StoreUnreadable:
            break;
    }
    return {std::nullopt, error("Konnte Daten für '%1' nicht holen", kDateFormatKey)};
}

struct ReadState {
    std::optional<std::optional<State>> state;  // outer nullopt: could not be read
    std::optional<SettingError> error;
};

ReadState readState() {
    const StoredText value = readStoredText(kStateKey);
    switch (value.state) {
        case StoredText::State::Text:
            if (const auto state = stateFromCode(value.text.trimmed().toStdString()))
                return {std::optional<State>(state), std::nullopt};
            return {std::optional<State>(), error("Ungültiger Wert für '%1'", kStateKey)};
        case StoredText::State::Missing:
            return {std::optional<State>(), std::nullopt};
        case StoredText::State::NotText:
            return {std::nullopt, error("Ungültiger Datentyp für '%1'", kStateKey)};
        case StoredText::State::Unreadable:
            return {std::nullopt, error("Konnte Daten für '%1' nicht holen", kStateKey)};
        case StoredText::State::NoStore:
        case StoredText::State::StoreUnreadable:  // the pattern's error box says so
            break;
    }
    return {};
}

struct ReadFlag {
    std::optional<bool> value;  // nullopt: could not be read
    std::optional<SettingError> error;
};

// «true» or «false», as written by the dialog; missing is false.
ReadFlag readWeekInTrayIcon() {
    const char* key = kWeekInTrayIconKey;
    const StoredText value = readStoredText(key);
    switch (value.state) {
        case StoredText::State::Text: {
            const QString v = value.text.trimmed();
            if (v == QLatin1String("true")) return {true, std::nullopt};
            if (v == QLatin1String("false")) return {false, std::nullopt};
            return {false, error("Ungültiger Wert für '%1'", key)};
        }
        case StoredText::State::Missing:
            return {false, std::nullopt};
        case StoredText::State::NotText:
            return {std::nullopt, error("Ungültiger Datentyp für '%1'", key)};
        case StoredText::State::Unreadable:
            return {std::nullopt, error("Konnte Daten für '%1' nicht holen", key)};
        case StoredText::State::NoStore:
        case StoredText::State::StoreUnreadable:
            break;
    }
    return {};
}

QString stateCode(const std::optional<State>& state) {
    return state ? QString::fromLatin1(code(*state).data(), 2) : QString();
}

}  // namespace

LoadedSettings loadSettings() {
    LoadedSettings loaded;
    const Read pattern = readPattern();
    if (pattern.error) loaded.errors.push_back(*pattern.error);
    loaded.settings.pattern = pattern.pattern.value_or(QString());
    if (pattern.pattern && pattern.pattern->isEmpty()) {
        loaded.settings.pattern = QString::fromLatin1(kDefaultDateFormat);
        // The reason stays out of the box: at start it says what the user knows it for.
        if (!writeStoredTexts({{kDateFormatKey, loaded.settings.pattern}}).written)
            loaded.errors.push_back(notSet(kDateFormatKey));
    }
    const ReadState state = readState();
    if (state.error) loaded.errors.push_back(*state.error);
    loaded.settings.state = state.state.value_or(std::nullopt);
    const ReadFlag week = readWeekInTrayIcon();
    if (week.error) loaded.errors.push_back(*week.error);
    loaded.settings.weekInTrayIcon = week.value.value_or(false);
    return loaded;
}

UserSettings readSettings(const UserSettings& current) {
    UserSettings s = current;
    if (const Read pattern = readPattern(); pattern.pattern && !pattern.pattern->isEmpty())
        s.pattern = *pattern.pattern;
    if (const ReadState state = readState(); state.state && !state.error) s.state = *state.state;
    if (const ReadFlag week = readWeekInTrayIcon(); week.value && !week.error)
        s.weekInTrayIcon = *week.value;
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
