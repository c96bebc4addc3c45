// Where the user's settings live: on Windows the registry key
// HKEY_CURRENT_USER\Software\Brennholt\Tagweiser (string values); elsewhere the file
// Brennholt/Tagweiser.conf in the user's configuration folder ($XDG_CONFIG_HOME, or
// ~/.config), which people edit by hand and which is edited without losing a byte
// (see setting_text.hpp).
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace tagweiser {

struct StoredText {
    enum class State {
        Missing,          // no value, or an empty one
        Text,             // text holds it
        NotText,          // a value of another type
        Unreadable,       // the value cannot be read (not UTF-8 …)
        StoreUnreadable,  // the file or registry cannot be read at all
        NoStore,          // the file cannot be opened at all (a folder in its place …)
    };
    State state = State::Missing;
    QString text;
};

StoredText readStoredText(const char* key);

// Sets each key to its value (an empty value stands for "not set"), in one write.  On
// Linux only those lines change; a file with lines that are not settings is not
// rewritten.  False when the values could not be written.
bool writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values);

// The message of an error box about a setting, with the key in it.
QString settingMessage(const char* text, const char* key);

#ifndef _WIN32
// The setting file, from the environment.
std::string settingFilePath();
#endif

}  // namespace tagweiser
