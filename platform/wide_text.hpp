// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the program's text, and the UTF-16 of the Windows API.  Windows only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagweiser::platform {

std::wstring wideFromUtf8(std::string_view text);
// Text that is not valid UTF-16 (a lone surrogate) gives "".
std::string utf8FromWide(std::wstring_view text);
// The same; nullopt for text that is not valid UTF-16.
std::optional<std::string> utf8FromWideChecked(std::wstring_view text);

}  // namespace tagweiser::platform
