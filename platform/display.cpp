#include "platform/display.hpp"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace tagweiser::platform {
namespace {

QtMessageHandler gPrevious = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (gPrevious != nullptr) gPrevious(type, context, text);
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}
#endif

}  // namespace

bool displayNamed() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
#endif
}

DisplayFailureGuard::DisplayFailureGuard() {
    gPrevious = qInstallMessageHandler(onMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(gPrevious);
    gPrevious = nullptr;
}

}  // namespace tagweiser::platform
