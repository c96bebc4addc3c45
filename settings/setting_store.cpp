#include "settings/setting_store.hpp"

#ifdef _WIN32
#include "platform/registry.hpp"
#else
#include <sys/stat.h>
#include <cerrno>

#include "platform/user_file.hpp"
#include "settings/setting_text.hpp"
#endif

namespace tagweiser {

QString settingMessage(const char* text, const char* key) {
    return QString::fromUtf8(text).arg(QString::fromLatin1(key));
}

#ifdef _WIN32

namespace {

constexpr const char* kKey = "Software\\Brennholt\\Tagweiser";

}  // namespace

StoredText readStoredText(const char* key) {
    const platform::RegistryText value = platform::readUserText(kKey, key);
    switch (value.state) {
        case platform::RegistryText::State::Text:
            if (value.text.empty()) return {};
            return {StoredText::State::Text, QString::fromStdString(value.text)};
        case platform::RegistryText::State::NotText:
            return {StoredText::State::NotText, {}};
        case platform::RegistryText::State::Unreadable:
            return {StoredText::State::Unreadable, {}};
        case platform::RegistryText::State::KeyUnreadable:
            return {StoredText::State::StoreUnreadable, {}};
        case platform::RegistryText::State::Missing:
            break;
    }
    return {};
}

bool writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values) {
    bool written = true;
    for (const auto& [key, value] : values)
        written = (value.isEmpty() ? platform::removeUserValue(kKey, key)
                                   : platform::writeUserText(kKey, key, value.toStdString())) &&
                  written;
    return written;
}

#else

namespace {

// A setting file larger than this is not read: it cannot be ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

// Whether the file cannot be opened at all: a folder in its place, or a path that
// cannot lead to a file.  The program then goes on without the settings, silently.
bool cannotBeOpened(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return errno == ENOTDIR || errno == EACCES;
}

}  // namespace

std::string settingFilePath() {
    return platform::joinPath(platform::userConfigFolder(), "Brennholt/Tagweiser.conf");
}

StoredText readStoredText(const char* key) {
    platform::FileContents contents;
    try {
        const std::string file = settingFilePath();
        if (cannotBeOpened(file)) return {StoredText::State::NoStore, {}};
        contents = platform::readUserFile(file, kMaxFileSize);
    } catch (const platform::FileError&) {
        return {StoredText::State::StoreUnreadable, {}};
    }
    const SettingValue value = readSetting(contents.bytes, key);
    switch (value.state) {
        case SettingValue::State::Text:
            return {StoredText::State::Text, QString::fromStdString(value.text)};
        case SettingValue::State::NotText:
            return {StoredText::State::NotText, {}};
        case SettingValue::State::Unreadable:
            return {StoredText::State::Unreadable, {}};
        case SettingValue::State::Missing:
            break;
    }
    return {};
}

bool writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values) {
    try {
        const std::string file = settingFilePath();
        std::string text = platform::readUserFile(file, kMaxFileSize).bytes;
        // A file with lines that are not settings is left alone: its author may mean
        // something the reader does not know.
        if (!isWellFormed(text)) return false;
        for (const auto& [key, value] : values) text = withSetting(text, key, value.toStdString());
        platform::writeUserFile(file, text);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

#endif

}  // namespace tagweiser
