// The user's setting values where they live (platform/setting_place.hpp): the setting
// file, edited without losing a byte (setting_text.hpp), or the registry key.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace tagweiser {

struct StoredText {
    enum class State {
        Missing,          // no value, or an empty one
        Text,             // text holds it
        NotText,          // a value of another type
        Unreadable,       // the value cannot be read (not UTF-8 …)
        StoreUnreadable,  // the file or registry key cannot be read at all
        NoStore,          // no file can be there (a folder in its place …)
    };
    State state = State::Missing;
    QString text;
};

StoredText readStoredText(const char* key);

struct StoreWrite {
    bool written = true;
    QString reason;  // why not, in German
};

// Sets each key to its value (an empty value stands for "not set"), in one write.  In the
// file only those lines change, and a file with lines that are not settings is not
// rewritten.
StoreWrite writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values);

}  // namespace tagweiser
