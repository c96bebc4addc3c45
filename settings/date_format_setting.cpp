#include "settings/date_format_setting.hpp"

#include "settings/setting_store.hpp"

namespace tagweiser {

DateFormatSetting loadDateFormat() {
    const StoredText value = readStoredText(kDateFormatKey);
    switch (value.state) {
        case StoredText::State::Text:
            return {value.text, QString()};
        case StoredText::State::NoStore:
            return {};
        case StoredText::State::NotText:
            return {QString(), settingMessage("Ungültiger Datentyp für '%1'", kDateFormatKey)};
        case StoredText::State::Unreadable:
        case StoredText::State::StoreUnreadable:
            return {QString(), settingMessage("Konnte Daten für '%1' nicht holen", kDateFormatKey)};
        case StoredText::State::Missing:
            break;
    }
    DateFormatSetting result{QString::fromLatin1(kDefaultDateFormat), QString()};
    if (!writeStoredTexts({{kDateFormatKey, result.pattern}}))
        result.error = settingMessage("Konnte Daten für '%1' nicht setzen", kDateFormatKey);
    return result;
}

}  // namespace tagweiser
