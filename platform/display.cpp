// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.hpp"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tagweiser::platform {
namespace {

QtMessageHandler gPrevious = nullptr;
// What runs before such an end.
std::function<void()>& beforeEnd() {
    static std::function<void()> run;
    return run;
}
// What Qt said while the display was being opened: told on success, dropped when the
// program's own message says what went wrong.
std::vector<std::pair<QtMsgType, QString>>& held() {
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
}

// Which display could not be reached, in German.
std::string unreachable() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        if (!named.empty()) named += ", ";
        named += std::string(variable) + "=" + value;
    }
    if (named.empty()) return kNoDisplayMessage;
    return "tagweiser: die Anzeige ist nicht zu erreichen (" + named + ")";
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (beforeEnd()) beforeEnd()();
        std::fprintf(stderr, "%s\n", unreachable().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    (void)context;
    held().emplace_back(type, text);
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard(std::function<void()> atEnd) {
    beforeEnd() = std::move(atEnd);
    gPrevious = qInstallMessageHandler(onMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(gPrevious);
    gPrevious = nullptr;
    beforeEnd() = nullptr;
    for (const auto& [type, text] : std::exchange(held(), {})) {
        switch (type) {
            case QtDebugMsg:
                qDebug("%s", qUtf8Printable(text));
                break;
            case QtInfoMsg:
                qInfo("%s", qUtf8Printable(text));
                break;
            default:
                qWarning("%s", qUtf8Printable(text));
                break;
        }
    }
}

}  // namespace tagweiser::platform
