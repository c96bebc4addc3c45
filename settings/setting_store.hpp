// SPDX-License-Identifier: GPL-3.0-or-later
// The user's setting values where they live (platform/setting_place.hpp): the setting
// file, read once and edited without losing a byte (setting_text.hpp), or the registry
// key.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace tagweiser {

struct StoredText {
    enum class State {
        Missing,     // no value, or an empty one
        Text,        // text holds it
        NotText,     // a value of another type
        Unreadable,  // the value cannot be read (not UTF-8 …)
    };
    State state = State::Missing;
    QString text;
};

// The store as it was read at one moment: the file's text, or the registry key.
class StoredTexts {
  public:
    enum class State {
        Read,        // the values can be asked for
        Unreadable,  // the file or key cannot be read (reason says why)
        NoStore,     // no file can be there (a folder in its place …; reason says so)
    };
    State state() const { return state_; }
    // The file or key and why it cannot be read, in German.
    const QString& reason() const { return reason_; }
    // The file, or the registry key, as the messages name it.
    const QString& where() const { return where_; }
    StoredText value(const char* key) const;

  private:
    friend StoredTexts readStoredTexts();
    State state_ = State::Read;
    QString reason_;
    QString where_;
    bool registry_ = false;
    std::string place_;  // the registry key
    std::string file_;   // the file's bytes
};

StoredTexts readStoredTexts();

struct StoreWrite {
    bool written = true;
    QString reason;  // why not, in German, with the file or key
};

// Sets each key to its value (an empty value stands for "not set"), in one write.  In the
// file only those lines change, and a file with lines that are not settings is not
// rewritten.
StoreWrite writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values);

}  // namespace tagweiser
