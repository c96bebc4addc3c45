#include "app/window_start.hpp"

#include <QApplication>
#include <QPixmapCache>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/clipboard_keeper.hpp"
#include "platform/display.hpp"
#include "platform/font_setup.hpp"
#include "platform/qt_locale.hpp"
#include "platform/window_system.hpp"
#include "ui/classic_style.hpp"
#include "ui/main_window.hpp"
#include "ui/tray_controller.hpp"

namespace tagweiser {

namespace {

// A later start's connection: read from the event loop when its byte comes, dropped
// when it sends nothing in time; the window never waits for it.
void watchConnection(int connection, MainWindow& window) {
    if (connection < 0) return;
    auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, &window);
    auto* limit = new QTimer(notifier);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, notifier, [notifier, connection] {
        notifier->setEnabled(false);
        platform::InstanceServer::drop(connection);
        notifier->deleteLater();
    });
    QObject::connect(notifier, &QSocketNotifier::activated, &window,
                     [notifier, limit, connection, &window] {
                         const platform::InstanceServer::Read read =
                             platform::InstanceServer::readRequest(connection);
                         if (!read.done) return;
                         limit->stop();
                         notifier->setEnabled(false);
                         notifier->deleteLater();
                         if (read.request == platform::InstanceRequest::Show)
                             window.tray()->bringToFront();
                     });
    limit->start(2000);
}

}  // namespace

int runWindow(int argc, char** argv, bool startInTray,
              std::optional<platform::InstanceServer> instance) {
    if (!platform::displayNamed()) {
        std::fprintf(stderr, "%s\n", platform::kNoDisplayMessage);
        return 1;
    }
    platform::EarlyFontSetup fonts(kClassicFamilies);
    // The window takes no text, so an input method would only cost start time (and,
    // with IBus or Fcitx, a D-Bus connection that wakes the program).
    qputenv("QT_IM_MODULE", "none");
    auto guard = std::make_unique<platform::DisplayFailureGuard>();
    QApplication app(argc, argv);
    guard.reset();
    fonts.wait();
    if (const auto& family = fonts.firstInstalled())
        setInstalledClassicFamily(QString::fromStdString(*family));
    // Qt's pixmap cache cleans itself on a timer 30 s after every use, which would wake
    // the idle program; this window draws little enough to go without it.
    QPixmapCache::setCacheLimit(0);
    QApplication::setOrganizationName(QStringLiteral("Brennholt"));
    QApplication::setApplicationName(QStringLiteral("Tagweiser"));
    QApplication::setDesktopFileName(QStringLiteral("tagweiser"));
    int status = 0;
    {
        MainWindow window(systemLocaleData());
        window.centreOnScreen();
        // A later start asks for the window; the socket wakes the program only then.
        std::unique_ptr<QSocketNotifier> requests;
        if (instance) {
            requests = std::make_unique<QSocketNotifier>(instance->socket(), QSocketNotifier::Read);
            QObject::connect(requests.get(), &QSocketNotifier::activated, &window,
                             [&] { watchConnection(instance->accept(), window); });
        }
        // Without a tray the program starts as an ordinary window.
        if (!startInTray || !window.tray()->enterTray()) window.show();
        status = QApplication::exec();
    }
    // The next start must not find this ending program while it hands the clipboard on.
    instance.reset();
    if (platform::keepClipboardAfterExit()) {
        // Nothing of the program is left: the window, the tray icon and the instance
        // socket are gone, the setting was written when it was read.  Taking Qt apart
        // would only cost time before the same end.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace tagweiser
