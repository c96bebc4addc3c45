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

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() {
    gPrevious = qInstallMessageHandler(onMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(gPrevious);
    gPrevious = nullptr;
}

}  // namespace tagweiser::platform
