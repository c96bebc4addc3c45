#include "settings/date_format_setting.hpp"

#ifdef _WIN32
#include <QSettings>
#else
#include <sys/stat.h>
#include <cerrno>

#include "platform/user_file.hpp"
#include "settings/setting_text.hpp"
#endif

namespace tagweiser {
namespace {

QString message(const char* text) {
    return QString::fromUtf8(text).arg(QString::fromLatin1(kDateFormatKey));
}

}  // namespace

#ifdef _WIN32

DateFormatSetting loadDateFormat() {
    const QString name = QString::fromLatin1(kDateFormatKey);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brennholt"),
                       QStringLiteral("Tagweiser"));
    const QVariant value = settings.value(name);
    if (settings.status() == QSettings::AccessError) return {};
    if (settings.status() == QSettings::FormatError)
        return {QString(), message("Konnte Daten für '%1' nicht holen")};
    if (value.isValid() && value.typeId() != QMetaType::QString)
        return {QString(), message("Ungültiger Datentyp für '%1'")};
    DateFormatSetting result{value.toString(), QString()};
    if (result.pattern.isEmpty()) {
        result.pattern = QString::fromLatin1(kDefaultDateFormat);
        settings.setValue(name, result.pattern);
        settings.sync();
        if (settings.status() != QSettings::NoError || !settings.isWritable())
            result.error = message("Konnte Daten für '%1' nicht setzen");
    }
    return result;
}

#else

namespace {

// A setting file larger than this is not read: it cannot be ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

// Whether the key cannot be opened at all: a folder in the file's place, or a path
// that cannot lead to a file.  The program then goes on without the setting, silently.
bool cannotBeOpened(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return errno == ENOTDIR || errno == EACCES;
}

}  // namespace

std::filesystem::path settingFilePath() {
    return platform::userConfigFolder() / "Brennholt" / "Tagweiser.conf";
}

DateFormatSetting loadDateFormat() {
    std::filesystem::path file;
    platform::FileContents contents;
    try {
        file = settingFilePath();
        if (cannotBeOpened(file)) return {};
        contents = platform::readUserFile(file, kMaxFileSize);
    } catch (const platform::FileError&) {
        return {QString(), message("Konnte Daten für '%1' nicht holen")};
    }
    const SettingValue value = readSetting(contents.bytes, kDateFormatKey);
    switch (value.state) {
        case SettingValue::State::Text:
            return {QString::fromStdString(value.text), QString()};
        case SettingValue::State::NotText:
            return {QString(), message("Ungültiger Datentyp für '%1'")};
        case SettingValue::State::Unreadable:
            return {QString(), message("Konnte Daten für '%1' nicht holen")};
        case SettingValue::State::Missing:
            break;
    }
    DateFormatSetting result{QString::fromLatin1(kDefaultDateFormat), QString()};
    try {
        // A file with lines that are not settings is left alone: its author may mean
        // something the reader does not know.
        if (!isWellFormed(contents.bytes)) throw platform::FileError("not rewritten");
        platform::writeUserFile(file,
                                withSetting(contents.bytes, kDateFormatKey, kDefaultDateFormat));
    } catch (const platform::FileError&) {
        result.error = message("Konnte Daten für '%1' nicht setzen");
    }
    return result;
}

#endif

}  // namespace tagweiser
