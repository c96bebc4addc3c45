// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setting_store.hpp"

#include "platform/registry.hpp"
#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"
#include "settings/setting_text.hpp"

namespace tagweiser {
namespace {

StoredText fromSetting(const SettingValue& value) {
    switch (value.state) {
        case SettingValue::State::Text:
            return {StoredText::State::Text, QString::fromStdString(value.text)};
        case SettingValue::State::NotText:
            return {StoredText::State::NotText, {}};
        case SettingValue::State::Unreadable:
            return {StoredText::State::Unreadable, {}};
        case SettingValue::State::Missing:
            break;
    }
    return {};
}

StoredText readFromRegistry(const std::string& key, const char* name) {
    const platform::RegistryText value = platform::readUserText(key, name);
    switch (value.state) {
        case platform::RegistryText::State::Text:
            if (value.text.empty()) return {};
            return {StoredText::State::Text, QString::fromStdString(value.text)};
        case platform::RegistryText::State::NotText:
            return {StoredText::State::NotText, {}};
        case platform::RegistryText::State::Unreadable:
        case platform::RegistryText::State::KeyUnreadable:
            return {StoredText::State::Unreadable, {}};
        case platform::RegistryText::State::Missing:
            break;
    }
    return {};
}

StoreWrite writeToFile(const std::string& file,
                       const std::vector<std::pair<const char*, QString>>& values) {
    try {
        std::string text = platform::readUserFile(file, kMostSettingFileBytes).bytes;
        // A file with lines that are not settings is left alone: its author may mean
        // something the reader does not know.
        if (!isWellFormed(text))
            return {false, QStringLiteral("„%1“ enthält Zeilen, die keine Einstellungen sind")
                               .arg(QString::fromStdString(file))};
        for (const auto& [key, value] : values) text = withSetting(text, key, value.toStdString());
        platform::writeUserFile(file, text);
        return {};
    } catch (const platform::FileError& e) {
        return {false, QString::fromUtf8(e.what())};
    }
}

StoreWrite writeToRegistry(const std::string& key,
                           const std::vector<std::pair<const char*, QString>>& values) {
    StoreWrite result;
    for (const auto& [name, value] : values) {
        const bool written = value.isEmpty()
                                 ? platform::removeUserValue(key, name)
                                 : platform::writeUserText(key, name, value.toStdString());
        if (!written && result.written)
            result = {false, QStringLiteral("konnte „%1\\%2“ nicht schreiben")
                                 .arg(QString::fromStdString(platform::userKeyName(key)),
                                      QString::fromUtf8(name))};
    }
    return result;
}

}  // namespace

StoredText StoredTexts::value(const char* key) const {
    if (state_ != State::Read) return {};
    return registry_ ? readFromRegistry(place_, key) : fromSetting(readSetting(file_, key));
}

StoredTexts readStoredTexts() {
    StoredTexts store;
    platform::SettingPlace place;
    try {
        place = platform::userSettingPlace();
    } catch (const platform::FileError& e) {
        store.state_ = StoredTexts::State::Unreadable;
        store.reason_ = QString::fromUtf8(e.what());
        return store;
    }
    if (place.kind == platform::SettingPlace::Kind::Registry) {
        store.registry_ = true;
        store.place_ = place.path;
        store.where_ = QString::fromStdString(platform::userKeyName(place.path));
        return store;
    }
    store.where_ = QString::fromStdString(place.path);
    try {
        if (platform::cannotHoldFile(place.path)) {
            store.state_ = StoredTexts::State::NoStore;
            store.reason_ = QStringLiteral(
                                "an der Stelle von „%1“ steht ein Ordner, oder der "
                                "Pfad ist nicht zugänglich")
                                .arg(QString::fromStdString(place.path));
            return store;
        }
        store.file_ = platform::readUserFile(place.path, kMostSettingFileBytes).bytes;
    } catch (const platform::FileError& e) {
        store.state_ = StoredTexts::State::Unreadable;
        store.reason_ = QString::fromUtf8(e.what());
    }
    return store;
}

StoreWrite writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values) {
    platform::SettingPlace place;
    try {
        place = platform::userSettingPlace();
    } catch (const platform::FileError& e) {
        return {false, QString::fromUtf8(e.what())};
    }
    return place.kind == platform::SettingPlace::Kind::Registry
               ? writeToRegistry(place.path, values)
               : writeToFile(place.path, values);
}

}  // namespace tagweiser
