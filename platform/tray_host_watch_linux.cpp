// The trays of Linux desktops: the X11 tray manager and StatusNotifier panels.
#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "platform/tray_host_watch.hpp"

namespace tagweiser::platform {

class TrayHostWatch::Filter : public QAbstractNativeEventFilter {
  public:
    explicit Filter(TrayHostWatch* owner) : owner_(owner) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (window_ == 0 || eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
            window_ = 0;
            QMetaObject::invokeMethod(owner_, &TrayHostWatch::vanished, Qt::QueuedConnection);
        }
        return false;
    }

    std::uint32_t window_ = 0;

  private:
    TrayHostWatch* owner_;
};

TrayHostWatch::TrayHostWatch(QObject* parent)
    : QObject(parent), filter_(std::make_unique<Filter>(this)) {}

TrayHostWatch::~TrayHostWatch() {
    stop();
}

namespace {

constexpr const char* kStatusNotifierWatcher = "org.kde.StatusNotifierWatcher";

}  // namespace

bool TrayHostWatch::start() {
    // Panels that speak StatusNotifierItem: their watcher's name losing its owner.
    bool watching = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcher = QString::fromLatin1(kStatusNotifierWatcher);
    if (bus.isConnected() && bus.interface() != nullptr &&
        bus.interface()->isServiceRegistered(watcher).value()) {
        if (busWatch_ == nullptr) {
            busWatch_ = new QDBusServiceWatcher(watcher, bus,
                                                QDBusServiceWatcher::WatchForUnregistration, this);
            connect(busWatch_, &QDBusServiceWatcher::serviceUnregistered, this,
                    &TrayHostWatch::vanished);
        }
        busWatch_->setWatchedServices({watcher});
        watching = true;
    }
    return watchX11Tray() || watching;
}

bool TrayHostWatch::watchX11Tray() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) return false;
    // The tray of the default screen is the owner of _NET_SYSTEM_TRAY_S<screen>.
    int screen = 0;
    if (const char* display = std::getenv("DISPLAY"); display != nullptr) {
        const std::string d(display);
        const auto dot = d.rfind('.');
        if (dot != std::string::npos && d.find(':') < dot) screen = std::atoi(d.c_str() + dot + 1);
    }
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    if (atom == nullptr) return false;
    xcb_window_t owner = XCB_WINDOW_NONE;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        if (reply != nullptr) owner = reply->owner;
        free(reply);
    }
    free(atom);
    if (owner == XCB_WINDOW_NONE) return false;
    // Qt's own tray code asks for the same structure events of that window.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    filter_->window_ = owner;
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
    return true;
}

void TrayHostWatch::stop() {
    if (busWatch_ != nullptr) busWatch_->setWatchedServices({});
    filter_->window_ = 0;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
}

}  // namespace tagweiser::platform
