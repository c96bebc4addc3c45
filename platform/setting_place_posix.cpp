// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/setting_place.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {

std::string portableSettingFile() {
    return {};
}

SettingPlace userSettingPlace() {
    return {SettingPlace::Kind::File, joinPath(userConfigFolder(), "Brennholt/Tagweiser.conf")};
}

}  // namespace tagweiser::platform
