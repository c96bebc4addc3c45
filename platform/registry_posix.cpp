// SPDX-License-Identifier: GPL-3.0-or-later
// No registry: nothing is found, nothing can be written.
#include "platform/registry.hpp"

namespace tagweiser::platform {

std::string userKeyName(std::string_view key) {
    return "HKEY_CURRENT_USER\\" + std::string(key);
}

RegistryText readUserText(std::string_view, std::string_view) {
    return {};
}

bool writeUserText(std::string_view, std::string_view, std::string_view) {
    return false;
}

bool removeUserValue(std::string_view, std::string_view) {
    return true;
}

}  // namespace tagweiser::platform
