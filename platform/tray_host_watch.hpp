// Tells when the desktop's tray goes away while the program sits in it, so that the
// window can come back instead of staying unreachable.  Event-driven: on X11 it hears
// the tray manager's window being destroyed, on the session bus the StatusNotifier
// watcher's name losing its owner; it never polls.
#pragma once

#include <QObject>
#include <memory>

class QDBusServiceWatcher;

namespace tagweiser::platform {

class TrayHostWatch : public QObject {
    Q_OBJECT
  public:
    explicit TrayHostWatch(QObject* parent = nullptr);
    ~TrayHostWatch() override;

    // Starts watching the tray that holds the icon now; false when none can be watched
    // (no X11 tray manager).
    bool start();
    void stop();

  signals:
    void vanished();

  private:
    bool watchX11Tray();

    class Filter;
    std::unique_ptr<Filter> filter_;
    QDBusServiceWatcher* busWatch_ = nullptr;
};

}  // namespace tagweiser::platform
