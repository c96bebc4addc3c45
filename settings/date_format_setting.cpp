#include "settings/date_format_setting.hpp"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>

namespace tagweiser {
namespace {

// A settings file larger than this is not read: it cannot be ours.
constexpr qint64 kMaxFileSize = 1 << 20;

// Values in the file that are not text (Qt writes them as @Type(...)) are kept as
// their raw bytes, so they survive a rewrite and are told apart from text.
bool isTypedValue(QByteArrayView v) {
    static const char* const kTypes[] = {"@Variant(",  "@ByteArray(", "@Rect(",  "@RectF(",
                                         "@Size(",     "@SizeF(",     "@Point(", "@PointF(",
                                         "@DateTime(", "@Invalid("};
    for (const char* t : kTypes)
        if (v.startsWith(t)) return true;
    return false;
}

QString unquote(QStringView v) {
    QString out;
    for (qsizetype i = 1; i + 1 < v.size(); ++i) {
        QChar c = v[i];
        if (c == u'\\' && i + 2 < v.size()) {
            const QChar e = v[++i];
            c = e == u'n'   ? QChar(u'\n')
                : e == u't' ? QChar(u'\t')
                : e == u'r' ? QChar(u'\r')
                : e == u'0' ? QChar(u'\0')
                            : e;
        }
        out += c;
    }
    return out;
}

bool needsQuoting(const QString& v) {
    if (v.isEmpty()) return false;
    if (v.front().isSpace() || v.back().isSpace() || v.front() == u'"') return true;
    for (QChar c : v)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

QByteArray quoted(const QString& v) {
    QByteArray out = "\"";
    for (QChar c : v) {
        switch (c.unicode()) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

QByteArray encodeValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();  // kept raw
    const QString text = value.toString();
    if (text.startsWith(u'@')) return "@" + text.toUtf8();  // "@@..." reads back as "@..."
    return needsQuoting(text) ? quoted(text) : text.toUtf8();
}

bool readDevice(QIODevice& device, QSettings::SettingsMap& map) {
    if (device.size() > kMaxFileSize) return false;
    const QByteArray text = device.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize || (text.isEmpty() && device.size() > 0)) return false;
    return readSettingsText(text, map);
}

bool writeDevice(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray text = writeSettingsText(map);
    return device.write(text) == text.size();
}

}  // namespace

bool readSettingsText(const QByteArray& text, QSettings::SettingsMap& map) {
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = QString::fromUtf8(line.mid(1, line.size() - 2)).trimmed();
            if (section.compare(u"General", Qt::CaseInsensitive) == 0) section.clear();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;  // not a key=value line: ignored, as in any INI file
        const QByteArray rawValue = line.mid(eq + 1).trimmed();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString key = utf8(line.left(eq).trimmed());
        const QString value = utf8(rawValue);
        if (utf8.hasError()) return false;  // not readable as text
        const QString fullKey = section.isEmpty() ? key : section + u'/' + key;
        if (rawValue.startsWith("@@")) {
            map.insert(fullKey, value.mid(1));
        } else if (isTypedValue(rawValue)) {
            map.insert(fullKey, rawValue);
        } else if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
            map.insert(fullKey, unquote(value));
        } else {
            map.insert(fullKey, value);
        }
    }
    return true;
}

QByteArray writeSettingsText(const QSettings::SettingsMap& map) {
    QByteArray top, sections;
    QString current;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        const QByteArray line =
            it.key().mid(slash + 1).toUtf8() + '=' + encodeValue(it.value()) + '\n';
        if (slash < 0) {
            top += line;
            continue;
        }
        const QString section = it.key().left(slash);
        if (section != current) {
            sections +=
                (sections.isEmpty() && top.isEmpty() ? "[" : "\n[") + section.toUtf8() + "]\n";
            current = section;
        }
        sections += line;
    }
    return top + sections;
}

QSettings::Format settingsFormat() {
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("conf"), readDevice, writeDevice, Qt::CaseSensitive);
    return format;
#endif
}

DateFormatSetting loadDateFormat() {
    const QString name = QString::fromLatin1(kDateFormatKey);
    QSettings settings(settingsFormat(), QSettings::UserScope, QStringLiteral("Brennholt"),
                       QStringLiteral("Tagweiser"));
#ifndef Q_OS_WIN
    // Opening the key, creating it when missing: the file must be a readable file, or
    // absent in a folder that exists or can be made.
    const QFileInfo file(settings.fileName());
    if (file.exists() ? !(file.isFile() && file.isReadable()) : !QDir().mkpath(file.absolutePath()))
        return {};
#endif
    const QVariant value = settings.value(name);
    if (settings.status() == QSettings::AccessError) return {};
    if (settings.status() == QSettings::FormatError)
        return {QString(), QStringLiteral("Konnte Daten für '%1' nicht holen").arg(name)};
    if (value.isValid() && value.typeId() != QMetaType::QString)
        return {QString(), QStringLiteral("Ungültiger Datentyp für '%1'").arg(name)};

    DateFormatSetting result{value.toString(), QString()};
    if (result.pattern.isEmpty()) {
        result.pattern = QString::fromLatin1(kDefaultDateFormat);
        settings.setValue(name, result.pattern);
        settings.sync();
        if (settings.status() != QSettings::NoError || !settings.isWritable())
            result.error = QStringLiteral("Konnte Daten für '%1' nicht setzen").arg(name);
    }
    return result;
}

}  // namespace tagweiser
