// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_start.hpp"

#include <QApplication>
#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/qt_notes.hpp"
#include "platform/clipboard_keeper.hpp"
#include "platform/display.hpp"
#include "platform/end_signals.hpp"
#include "platform/font_setup.hpp"
#include "platform/instance_watch.hpp"
#include "platform/memory.hpp"
#include "platform/qt_locale.hpp"
#include "platform/window_system.hpp"
#include "ui/classic_style.hpp"
#include "ui/main_window.hpp"
#include "ui/system_look.hpp"
#include "ui/tray_controller.hpp"

namespace tagweiser {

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
    keepQtNotesUnsaid();
    auto guard = std::make_unique<platform::DisplayFailureGuard>([&instance] { instance.reset(); });
    QApplication app(argc, argv);
    guard.reset();
    fonts.wait();
    if (const auto& family = fonts.firstInstalled())
        setInstalledClassicFamily(QString::fromStdString(*family));
    // Qt's pixmap cache cleans itself on a timer after every use, which would wake the
    // idle program; this window draws little enough to go without it.
    QPixmapCache::setCacheLimit(0);
    QApplication::setOrganizationName(QStringLiteral("Brennholt"));
    QApplication::setApplicationName(QStringLiteral("Tagweiser"));
    QApplication::setDesktopFileName(QStringLiteral("tagweiser"));
    followSystemColourMode();
    int status = 0;
    {
        MainWindow window(systemLocaleData(), loadSettings());
        window.centreOnScreen();
        // A later start asks for the window, or an update asks the program to end.
        if (instance)
            platform::watchInstanceRequests(
                *instance, &window,
                [&window](platform::InstanceRequest r, const std::string& token) {
                    if (r == platform::InstanceRequest::Show)
                        window.tray()->bringToFront(platform::useActivationToken(token));
                    if (r == platform::InstanceRequest::Quit) QCoreApplication::quit();
                });
        // A logout, a closed terminal or a kill ends it as Escape does, the clipboard
        // handed on.
        platform::watchEndSignals(&window, [] { QCoreApplication::quit(); });
        // The program gives the memory it has freed back whenever it comes to rest: once
        // the window is first drawn, and each time it goes into the tray.
        QObject::connect(&window, &DateSelectionWindow::firstPainted, &window,
                         [] { platform::releaseFreedMemory(); });
        QObject::connect(window.tray(), &TrayController::wentToTray, &window,
                         [] { platform::releaseFreedMemory(); });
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
