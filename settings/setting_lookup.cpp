// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setting_lookup.hpp"

#include "platform/registry.hpp"
#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"
#include "settings/setting_text.hpp"

namespace tagweiser {

std::optional<std::string> storedSettingText(std::string_view key) {
    try {
        const platform::SettingPlace place = platform::userSettingPlace();
        if (place.kind == platform::SettingPlace::Kind::Registry) {
            platform::RegistryText value = platform::readUserText(place.path, key);
            if (value.state != platform::RegistryText::State::Text || value.text.empty())
                return std::nullopt;
            return std::move(value.text);
        }
        const platform::FileContents file =
            platform::readUserFile(place.path, kMostSettingFileBytes);
        SettingValue value = readSetting(file.bytes, key);
        if (value.state != SettingValue::State::Text) return std::nullopt;
        return std::move(value.text);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

}  // namespace tagweiser
