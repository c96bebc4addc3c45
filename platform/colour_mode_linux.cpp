// SPDX-License-Identifier: GPL-3.0-or-later
// The freedesktop colour-scheme preference: the settings portal's
// org.freedesktop.appearance color-scheme where a portal runs (GNOME's, KDE's and the
// others' backends answer it from their own setting); without a portal, GNOME's
// color-scheme (gsettings) and KDE's colour scheme (kdeglobals' window colour).  Each
// is followed by the signal its owner sends on a change: nothing is polled.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/colour_mode.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {
namespace {

constexpr QLatin1StringView kPortal("org.freedesktop.portal.Desktop");
constexpr QLatin1StringView kPortalPath("/org/freedesktop/portal/desktop");
constexpr QLatin1StringView kPortalSettings("org.freedesktop.portal.Settings");
constexpr QLatin1StringView kAppearance("org.freedesktop.appearance");
constexpr QLatin1StringView kColourScheme("color-scheme");

// Where a desktop's own preference is read without a portal.
enum class Source { None, Portal, Gnome, Kde };

bool desktopIs(const char* name) {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    if (desktops == nullptr) return false;
    for (const QString& d : QString::fromLocal8Bit(desktops).split(QLatin1Char(':')))
        if (d.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool portalRuns(const QDBusConnection& bus) {
    // Asked only of a portal that runs: a call to one that does not would start it.
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(kPortal).value();
}

Source sourceOf(const QDBusConnection& bus) {
    if (portalRuns(bus)) return Source::Portal;
    if (desktopIs("GNOME")) return Source::Gnome;
    if (desktopIs("KDE")) return Source::Kde;
    return Source::None;
}

// The portal's value: 1 dark, 2 light, 0 no preference (light).  Older portals wrap
// the variant twice.
bool darkOfScheme(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value.toUInt() == 1;
}

std::optional<bool> portalPrefersDark(const QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalSettings,
                                                       QStringLiteral("Read"));
    call << kAppearance << kColourScheme;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;  // a portal without the setting: no preference
    return darkOfScheme(reply.arguments().constFirst());
}

// GNOME's color-scheme, «'prefer-dark'» for dark.
bool gnomePrefersDark() {
    QProcess gsettings;
    gsettings.startCommand(
        QStringLiteral("gsettings get org.gnome.desktop.interface color-scheme"));
    if (!gsettings.waitForFinished(2000)) {
        gsettings.kill();
        gsettings.waitForFinished(500);
        return false;
    }
    return gsettings.readAllStandardOutput().contains("prefer-dark");
}

// KDE's colour scheme by its windows' background, [Colors:Window] BackgroundNormal.
bool kdePrefersDark() {
    std::string path;
    try {
        path = joinPath(userConfigFolder(), "kdeglobals");
    } catch (const FileError&) {
        return false;  // no home: no colour scheme of one's own
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bool inWindow = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.startsWith('[')) {
            inWindow = line == "[Colors:Window]";
        } else if (inWindow && line.startsWith("BackgroundNormal=")) {
            const QList<QByteArray> rgb = line.mid(17).split(',');
            if (rgb.size() < 3) return false;
            const double luminance =
                0.2126 * rgb[0].toInt() + 0.7152 * rgb[1].toInt() + 0.0722 * rgb[2].toInt();
            return luminance < 128;
        }
    }
    return false;
}

std::optional<bool> prefersDark(Source source, const QDBusConnection& bus) {
    switch (source) {
        case Source::Portal:
            return portalPrefersDark(bus);
        case Source::Gnome:
            return gnomePrefersDark();
        case Source::Kde:
            return kdePrefersDark();
        case Source::None:
            break;
    }
    return std::nullopt;
}

// What systemPrefersDark read last: where a watch starts from.
std::optional<bool>& lastRead() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

// Hears the change signal of the preference's owner and reads the preference again.
class ColourModeWatch : public QObject {
    Q_OBJECT
  public:
    ColourModeWatch(QObject* owner, std::function<void(bool)> changed)
        : QObject(owner), changed_(std::move(changed)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        source_ = sourceOf(bus);
        if (!lastRead()) lastRead() = prefersDark(source_, bus);
        last_ = lastRead().value_or(false);
        switch (source_) {
            case Source::Portal:
                bus.connect(kPortal, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"),
                            this, SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
                break;
            case Source::Gnome:
                // dconf, which keeps GNOME's settings, says which keys a write changed.
                bus.connect(QString(), QStringLiteral("/ca/desrt/dconf/Writer/user"),
                            QStringLiteral("ca.desrt.dconf.Writer"), QStringLiteral("Notify"), this,
                            SLOT(dconfChanged(QString, QStringList, QString)));
                break;
            case Source::Kde:
                bus.connect(QString(), QStringLiteral("/KGlobalSettings"),
                            QStringLiteral("org.kde.KGlobalSettings"),
                            QStringLiteral("notifyChange"), this, SLOT(kdeChanged(int, int)));
                break;
            case Source::None:
                break;
        }
    }

  private slots:
    void portalSettingChanged(const QString& space, const QString& key, const QDBusVariant& value) {
        if (space == kAppearance && key == kColourScheme) report(darkOfScheme(value.variant()));
    }
    void dconfChanged(const QString& prefix, const QStringList& keys, const QString&) {
        const QString key = QStringLiteral("/org/gnome/desktop/interface/color-scheme");
        bool ours = prefix == key || (key.startsWith(prefix) && keys.isEmpty());
        for (const QString& k : keys) ours |= prefix + k == key;
        if (ours) report(gnomePrefersDark());
    }
    void kdeChanged(int type, int) {
        if (type == 0) report(kdePrefersDark());  // the palette changed
    }

  private:
    void report(bool dark) {
        if (dark == last_) return;
        last_ = dark;
        changed_(dark);
    }

    std::function<void(bool)> changed_;
    Source source_ = Source::None;
    bool last_ = false;
};

std::optional<bool> systemPrefersDark() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    lastRead() = prefersDark(sourceOf(bus), bus);
    return lastRead();
}

void watchColourMode(QObject* owner, std::function<void(bool)> changed) {
    new ColourModeWatch(owner, std::move(changed));
}

void setDarkTitleBar(QWindow*, bool) {}

}  // namespace tagweiser::platform

#include "colour_mode_linux.moc"
