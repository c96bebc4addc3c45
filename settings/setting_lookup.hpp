// SPDX-License-Identifier: GPL-3.0-or-later
// A setting's value as stored (the setting file or the registry key), read without Qt
// for the command line, which takes the user's choices where a call leaves them open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagweiser {

// The value's text; nullopt when it is missing or empty, not text, or cannot be read
// (the window's start reports those).
std::optional<std::string> storedSettingText(std::string_view key);

}  // namespace tagweiser
