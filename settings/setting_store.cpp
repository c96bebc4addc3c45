#include "settings/setting_store.hpp"

#ifdef _WIN32
#include <QSettings>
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

QSettings& store() {
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Brennholt"), QStringLiteral("Tagweiser"));
    return settings;
}

}  // namespace

StoredText readStoredText(const char* key) {
    QSettings& settings = store();
    settings.sync();
    const QVariant value = settings.value(QString::fromLatin1(key));
    if (settings.status() == QSettings::AccessError) return {StoredText::State::NoStore, {}};
    if (settings.status() == QSettings::FormatError)
        return {StoredText::State::StoreUnreadable, {}};
    if (!value.isValid()) return {};
    if (value.typeId() != QMetaType::QString) return {StoredText::State::NotText, {}};
    const QString text = value.toString();
    if (text.isEmpty()) return {};
    return {StoredText::State::Text, text};
}

bool writeStoredTexts(const std::vector<std::pair<const char*, QString>>& values) {
    QSettings& settings = store();
    for (const auto& [key, value] : values) settings.setValue(QString::fromLatin1(key), value);
    settings.sync();
    return settings.status() == QSettings::NoError && settings.isWritable();
}

#else

namespace {

// A setting file larger than this is not read: it cannot be ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

// Whether the file cannot be opened at all: a folder in its place, or a path that
// cannot lead to a file.  The program then goes on without the settings, silently.
bool cannotBeOpened(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return errno == ENOTDIR || errno == EACCES;
}

}  // namespace

std::filesystem::path settingFilePath() {
    return platform::userConfigFolder() / "Brennholt" / "Tagweiser.conf";
}

StoredText readStoredText(const char* key) {
    platform::FileContents contents;
    try {
        const std::filesystem::path file = settingFilePath();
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
        const std::filesystem::path file = settingFilePath();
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
