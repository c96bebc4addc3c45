// SPDX-License-Identifier: GPL-3.0-or-later
// Text values of the Windows registry under HKEY_CURRENT_USER, through the registry
// API itself: written as string values (REG_SZ) with their terminating zero, read back
// by their type, so a value of another type is told apart from text.  Elsewhere there is
// no registry: nothing is found there and nothing can be written.
#pragma once

#include <string>
#include <string_view>

namespace tagweiser::platform {

struct RegistryText {
    enum class State {
        Missing,        // no such key or value
        Text,           // a string value (REG_SZ or REG_EXPAND_SZ), in text as UTF-8
        NotText,        // a value of another type
        Unreadable,     // a string value that is not valid UTF-16
        KeyUnreadable,  // the key exists but cannot be read (access denied …)
    };
    State state = State::Missing;
    std::string text;
};

// The key as it is shown to users, e.g. "HKEY_CURRENT_USER\Software\Brennholt\Tagweiser".
std::string userKeyName(std::string_view key);

RegistryText readUserText(std::string_view key, std::string_view name);

// Creates the key when needed and sets the value; false when that fails.
bool writeUserText(std::string_view key, std::string_view name, std::string_view text);

// Removes the value; a missing value or key is fine.  False when that fails.
bool removeUserValue(std::string_view key, std::string_view name);

}  // namespace tagweiser::platform
