#include "settings/state_setting.hpp"

#include "settings/setting_store.hpp"

namespace tagweiser {

StateSetting loadState() {
    const StoredText value = readStoredText(kStateKey);
    switch (value.state) {
        case StoredText::State::Text:
            if (const auto state = stateFromCode(value.text.trimmed().toStdString()))
                return {state, QString()};
            return {std::nullopt, settingMessage("Ungültiger Wert für '%1'", kStateKey)};
        case StoredText::State::NotText:
            return {std::nullopt, settingMessage("Ungültiger Datentyp für '%1'", kStateKey)};
        case StoredText::State::Unreadable:
            return {std::nullopt, settingMessage("Konnte Daten für '%1' nicht holen", kStateKey)};
        case StoredText::State::Missing:
        case StoredText::State::NoStore:
        case StoredText::State::StoreUnreadable:  // the date format's error box says so
            break;
    }
    return {};
}

}  // namespace tagweiser
