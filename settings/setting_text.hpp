// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the setting file, edited without losing a byte.
//
// The file is INI-like: "[Section]" lines, "key=value" lines, blank lines and comments
// (";" or "#").  Only the line of the key asked for, in the general part (before any
// section, or in "[General]"), is judged and written; every other line is kept as it
// is, bytes and all, whatever it holds.  A value is the text after "=" with spaces and tabs around
// it dropped; "@@" at its start stands for "@"; "@Type(...)" is a value that is not text
// (as Qt writes them); "\"...\"" is quoted text with \\, \", \n, \t, \r and \0 escapes.
// A UTF-8 byte order mark at the start is no part of the first line and stays there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tagweiser {

// A setting file larger than this is not ours.
inline constexpr std::size_t kMostSettingFileBytes = std::size_t{1} << 20U;

struct SettingValue {
    enum class State {
        Missing,     // no such line (or an empty value: both mean "not set")
        Text,        // text holds the value
        NotText,     // a typed value such as @Variant(...)
        Unreadable,  // the line is not UTF-8
    };
    State state = State::Missing;
    std::string text;
};

// The value of key in the general part, the key read without regard to case (as the
// registry reads its names); the last line with the key counts.
SettingValue readSetting(std::string_view fileText, std::string_view key);

// Whether every line is one of the kinds above.  A file with other lines (a "[" that is
// not closed, text without "=") is not rewritten: its author may mean something else.
bool isWellFormed(std::string_view text);

// The file with the key's last line in the general part given the value (only what
// follows "=" changes; the key keeps the case it is written in), or with a new
// "key=value" line at the start of the general part when there is none.  Every other
// byte stays.
std::string withSetting(std::string_view text, std::string_view key, std::string_view value);

}  // namespace tagweiser
