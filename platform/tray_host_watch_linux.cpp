// SPDX-License-Identifier: GPL-3.0-or-later
// The trays of Linux desktops: the X11 tray manager and StatusNotifier panels.
#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QSet>
#include <QString>
#include <cstdlib>
#include <string>

#include "platform/tray_host_watch.hpp"

namespace tagweiser::platform {
namespace {

constexpr const char* kStatusNotifierWatcher = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";

// Hosts own a name of the form the protocol gives, with their process id after it.
bool isHostName(const QString& name) {
    return name.startsWith(QLatin1String("org.kde.StatusNotifierHost-")) ||
           name.startsWith(QLatin1String("org.freedesktop.StatusNotifierHost-"));
}

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The tray of the default screen is the owner of _NET_SYSTEM_TRAY_S<screen>.
std::string traySelectionName() {
    int screen = 0;
    if (const char* display = std::getenv("DISPLAY"); display != nullptr) {
        const std::string d(display);
        const auto dot = d.rfind('.');
        if (dot != std::string::npos && d.find(':') < dot) screen = std::atoi(d.c_str() + dot + 1);
    }
    return "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
}

// Adds events to what this client hears of a window, keeping what Qt asked for.
void hearAlso(xcb_connection_t* c, xcb_window_t window, std::uint32_t events) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (attributes == nullptr) return;
    const std::uint32_t mask = attributes->your_event_mask | events;
    free(attributes);
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

// The X11 tray manager: the owner of the default screen's tray selection, or none.
xcb_window_t trayManager(xcb_connection_t* c) {
    const xcb_atom_t selection = atomNamed(c, traySelectionName());
    if (selection == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
    xcb_window_t owner = XCB_WINDOW_NONE;
    if (xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr)) {
        owner = reply->owner;
        free(reply);
    }
    return owner;
}

bool watcherOnBus(QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()
               ->isServiceRegistered(QString::fromLatin1(kStatusNotifierWatcher))
               .value();
}

// What the watcher says of its hosts (Plasma's says yes, always).
bool watcherReportsHost() {
    const QString service = QString::fromLatin1(kStatusNotifierWatcher);
    QDBusInterface watcher(service, QString::fromLatin1(kWatcherPath), service,
                           QDBusConnection::sessionBus());
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

namespace {

// The X11 half: the tray manager's end and a new manager's announcement.
class X11Filter : public QAbstractNativeEventFilter {
  public:
    explicit X11Filter(TrayHostWatch* owner) : owner_(owner) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & 0x7f;
        if (type == XCB_DESTROY_NOTIFY && window_ != 0 &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
            window_ = 0;
            QMetaObject::invokeMethod(owner_, &TrayHostWatch::vanished, Qt::QueuedConnection);
        } else if (type == XCB_CLIENT_MESSAGE && manager_ != XCB_ATOM_NONE) {
            // A new tray manager announces itself to every client (ICCCM's MANAGER).
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (m->type == manager_ && m->format == 32 && m->data.data32[1] == selection_)
                QMetaObject::invokeMethod(owner_, &TrayHostWatch::appeared, Qt::QueuedConnection);
        }
        return false;
    }
    bool idle() const { return window_ == 0 && manager_ == XCB_ATOM_NONE; }

    std::uint32_t window_ = 0;            // the tray manager watched for its end
    xcb_atom_t manager_ = XCB_ATOM_NONE;  // MANAGER, while arrivals are heard
    xcb_atom_t selection_ = XCB_ATOM_NONE;

  private:
    TrayHostWatch* owner_;
};

}  // namespace

// The whole watch; a QObject of its own for the bus's signals.
class LinuxTrayWatch : public QObject {
    Q_OBJECT
  public:
    explicit LinuxTrayWatch(TrayHostWatch* watch) : watch_(watch), filter_(watch) {}
    ~LinuxTrayWatch() override;
    LinuxTrayWatch(const LinuxTrayWatch&) = delete;
    LinuxTrayWatch& operator=(const LinuxTrayWatch&) = delete;

    void start();
    void stop();
    void watchArrivals();
    void stopArrivals();

  private slots:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void hostRegistered();
    void hostUnregistered();

  private:
    void listenToBus();
    void watchX11Tray();

    TrayHostWatch* watch_;
    X11Filter filter_;
    QSet<QString> hosts_;       // the hosts' bus names, while the tray is watched
    bool trayWatched_ = false;  // the icon sits in a StatusNotifier tray
    bool arrivalsWatched_ = false;
    bool busHeard_ = false;
};

class TrayHostWatch::System {
  public:
    explicit System(TrayHostWatch* owner) : watch_(owner) {}
    LinuxTrayWatch& watch() { return watch_; }

  private:
    LinuxTrayWatch watch_;
};

bool trayPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (watcherOnBus(bus) && watcherReportsHost()) return true;
    xcb_connection_t* c = x11Connection();
    return c != nullptr && trayManager(c) != XCB_WINDOW_NONE;
}

TrayHostWatch::TrayHostWatch(QObject* parent)
    : QObject(parent), system_(std::make_unique<System>(this)) {}

TrayHostWatch::~TrayHostWatch() = default;

void TrayHostWatch::start() {
    system_->watch().start();
}

void TrayHostWatch::stop() {
    system_->watch().stop();
}

void TrayHostWatch::watchArrivals() {
    system_->watch().watchArrivals();
}

void TrayHostWatch::stopArrivals() {
    system_->watch().stopArrivals();
}

LinuxTrayWatch::~LinuxTrayWatch() {
    stop();
    stopArrivals();
    listenToBus();
}

void LinuxTrayWatch::start() {
    // A StatusNotifier tray: its watcher's name and its hosts' names are followed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (watcherOnBus(bus)) {
        hosts_.clear();
        for (const QString& name : bus.interface()->registeredServiceNames().value())
            if (isHostName(name)) hosts_.insert(name);
        trayWatched_ = true;
        listenToBus();
    }
    watchX11Tray();
}

void LinuxTrayWatch::listenToBus() {
    // Connections are dropped from the event loop, never inside the signal they carry.
    const bool on = trayWatched_ || arrivalsWatched_;
    if (on == busHeard_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QString::fromLatin1(kStatusNotifierWatcher);
    const QString path = QString::fromLatin1(kWatcherPath);
    const QString daemon = QStringLiteral("org.freedesktop.DBus");
    const auto link = [&](const QString& from, const QString& at, const QString& interface,
                          const QString& name, const char* slot) {
        if (on)
            bus.connect(from, at, interface, name, this, slot);
        else
            bus.disconnect(from, at, interface, name, this, slot);
    };
    link(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon,
         QStringLiteral("NameOwnerChanged"), SLOT(nameOwnerChanged(QString, QString, QString)));
    link(service, path, service, QStringLiteral("StatusNotifierHostRegistered"),
         SLOT(hostRegistered()));
    link(service, path, service, QStringLiteral("StatusNotifierHostUnregistered"),
         SLOT(hostUnregistered()));
    busHeard_ = on;
}

void LinuxTrayWatch::nameOwnerChanged(const QString& name, const QString&,
                                      const QString& newOwner) {
    const bool came = !newOwner.isEmpty();
    if (name == QLatin1String(kStatusNotifierWatcher)) {
        if (came && arrivalsWatched_) emit watch_->appeared();
        if (!came && trayWatched_) emit watch_->vanished();
        return;
    }
    if (!isHostName(name)) return;
    if (came) {
        if (trayWatched_) hosts_.insert(name);
        if (arrivalsWatched_) emit watch_->appeared();
        return;
    }
    // The last host gone: nothing shows the icon, whatever the watcher says.
    if (hosts_.remove(name) && hosts_.isEmpty() && trayWatched_) emit watch_->vanished();
}

void LinuxTrayWatch::hostRegistered() {
    if (arrivalsWatched_) emit watch_->appeared();
}

void LinuxTrayWatch::hostUnregistered() {
    // Gone only when no host is left.
    if (trayWatched_ && !watcherReportsHost()) emit watch_->vanished();
}

void LinuxTrayWatch::watchX11Tray() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return;
    const xcb_window_t owner = trayManager(c);
    if (owner == XCB_WINDOW_NONE) return;
    hearAlso(c, owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    filter_.window_ = owner;
    QCoreApplication::instance()->installNativeEventFilter(&filter_);
}

void LinuxTrayWatch::stop() {
    trayWatched_ = false;
    hosts_.clear();
    QMetaObject::invokeMethod(this, &LinuxTrayWatch::listenToBus, Qt::QueuedConnection);
    filter_.window_ = 0;
    if (filter_.idle() && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(&filter_);
}

void LinuxTrayWatch::watchArrivals() {
    // A watcher's or a host's name appearing; a host registering with a watcher that
    // stayed.
    if (QDBusConnection::sessionBus().isConnected()) {
        arrivalsWatched_ = true;
        listenToBus();
    }
    if (xcb_connection_t* c = x11Connection()) {
        filter_.manager_ = atomNamed(c, "MANAGER");
        filter_.selection_ = atomNamed(c, traySelectionName());
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (screen != nullptr) hearAlso(c, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        QCoreApplication::instance()->installNativeEventFilter(&filter_);
    }
}

void LinuxTrayWatch::stopArrivals() {
    arrivalsWatched_ = false;
    QMetaObject::invokeMethod(this, &LinuxTrayWatch::listenToBus, Qt::QueuedConnection);
    filter_.manager_ = XCB_ATOM_NONE;
    if (filter_.idle() && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(&filter_);
}

}  // namespace tagweiser::platform

#include "tray_host_watch_linux.moc"
