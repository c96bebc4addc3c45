#include "platform/clipboard_keeper.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#ifdef TAGWEISER_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tagweiser::platform {

bool clipboardManagerRunning() {
#ifdef TAGWEISER_HAVE_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr) return false;
    xcb_connection_t* c = x11->connection();
    static const char kName[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
        free(owner);
    }
    free(atom);
    return owned;
#else
    return false;
#endif
}

void keepClipboardAfterExit() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;  // others keep it themselves
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) return;
    if (clipboardManagerRunning()) return;  // Qt hands the text to the manager on exit
    const QString text = clipboard->text();
    if (text.isEmpty()) return;

    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tagweiser-clipboard-XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(text.toUtf8()) < 0 || !file.flush()) return;
    file.close();
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--serve-clipboard"), file.fileName()})) {
        QFile::remove(file.fileName());
        return;
    }
    // Wait until the helper owns the clipboard, so the text is never missing; by then
    // it has read the file.
    QDeadlineTimer deadline(3000);
    while (clipboard->ownsClipboard() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    QFile::remove(file.fileName());
}

int serveClipboard(int argc, char** argv, const QString& path) {
    QGuiApplication app(argc, argv);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    // The file stays: it is the starting program's to remove.
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) QCoreApplication::quit();
    });
    clipboard->setText(text);
    if (!clipboard->ownsClipboard()) return 0;
    return QGuiApplication::exec();
}

}  // namespace tagweiser::platform
